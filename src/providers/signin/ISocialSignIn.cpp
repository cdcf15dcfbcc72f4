#include "providers/signin/ISocialSignIn.h"

#include "platform/Preferences.h"
#include "platform/Workers.h"
#include "providers/dialogs/StandInDialog.h"

#include <boost/json.hpp>
#include <fmt/format.h>

#include <random>

namespace Tavimo::Providers {
namespace {

constexpr int PICTURE_SIDE = 150;

std::string& PictureUrl() {
    static std::string url;
    return url;
}

std::string TestAccountId() {
    Platform::Preferences& preferences = Platform::Preferences::Shared();
    std::string id = preferences.GetString(DesktopSocialSignIn::ACCOUNT_KEY);
    if (id.empty()) {
        std::random_device entropy;
        id = fmt::format("test-account-{:08x}{:08x}", entropy(), entropy());
        preferences.SetString(DesktopSocialSignIn::ACCOUNT_KEY, id);
    }
    return id;
}

}  // namespace

void DesktopSocialSignIn::SetPictureUrl(std::string url) {
    PictureUrl() = std::move(url);
}

void DesktopSocialSignIn::LogIn(std::function<void(bool loggedIn)> done) {
    const std::string message =
        fmt::format("Log in with the social test account \"{}\", which has a picture?", ACCOUNT_NAME);
    StandInDialog::Show({TITLE, message, ACCEPT, DECLINE},
                        [this, done = std::move(done)](StandInDialog::Answer answer) {
                            loggedIn = answer == StandInDialog::Answer::Accepted;
                            if (done) {
                                done(loggedIn);
                            }
                        });
}

void DesktopSocialSignIn::RequestAccount(std::function<void(std::string error, std::string account)> done) {
    std::string error;
    std::string account;
    if (loggedIn) {
        boost::json::object data{
            {"url", PictureUrl()}, {"width", PICTURE_SIDE}, {"height", PICTURE_SIDE}, {"is_silhouette", false}};
        account = boost::json::serialize(boost::json::object{
            {"id", TestAccountId()}, {"name", ACCOUNT_NAME}, {"picture", boost::json::object{{"data", data}}}});
    } else {
        error = "no account is logged in";
    }
    // A later frame, as the network's answer would come.
    Platform::MainQueue::Post([done = std::move(done), error, account] {
        Platform::MainQueue::Post([done, error, account] {
            if (done) {
                done(error, account);
            }
        });
    });
}

}  // namespace Tavimo::Providers

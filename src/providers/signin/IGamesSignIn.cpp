#include "providers/signin/IGamesSignIn.h"

#include "platform/Preferences.h"
#include "platform/Workers.h"
#include "providers/dialogs/StandInDialog.h"

#include <fmt/format.h>

#include <random>

namespace Tavimo::Providers {
namespace {

std::string TestPlayerId() {
    Platform::Preferences& preferences = Platform::Preferences::Shared();
    std::string id = preferences.GetString(DesktopGamesSignIn::PLAYER_KEY);
    if (id.empty()) {
        std::random_device entropy;
        id = fmt::format("desktop-player-{:08x}{:08x}", entropy(), entropy());
        preferences.SetString(DesktopGamesSignIn::PLAYER_KEY, id);
    }
    return id;
}

}  // namespace

void DesktopGamesSignIn::Authenticate(std::function<void(SignInStatus)> done) {
    StandInDialog::Show({TITLE, MESSAGE, ACCEPT, DECLINE},
                        [this, done = std::move(done)](StandInDialog::Answer answer) {
                            signedIn = answer == StandInDialog::Answer::Accepted;
                            if (signedIn) {
                                playerId = TestPlayerId();
                            }
                            if (!done) {
                                return;
                            }
                            switch (answer) {
                            case StandInDialog::Answer::Accepted:
                                done(SignInStatus::Success);
                                break;
                            case StandInDialog::Answer::Declined:
                                done(SignInStatus::InternalError);
                                break;
                            case StandInDialog::Answer::Dismissed:
                                done(SignInStatus::Canceled);
                                break;
                            }
                        });
}

void DesktopGamesSignIn::RequestServerSideAccess(bool, std::function<void(std::string code)> done) {
    if (!done) {
        return;
    }
    const std::string code = signedIn ? fmt::format("desktop-code-{}", playerId) : "";
    Platform::MainQueue::Post(
        [done = std::move(done), code] { Platform::MainQueue::Post([done, code] { done(code); }); });
}

}  // namespace Tavimo::Providers

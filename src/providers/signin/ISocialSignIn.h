#pragma once

#include <functional>
#include <string>

namespace Tavimo::Providers {

class DesktopSocialSignIn;

/// The social network's login SDK: it logs the player in to an account of the network and reads that account's id,
/// name and picture address. Main thread only; its answers come on the main thread, on a later frame than the call.
class ISocialSignIn {
public:
    using DefaultService = DesktopSocialSignIn;

    virtual ~ISocialSignIn() = default;
    /// `done(true)` once an account is logged in; `done(false)` when the person cancelled or the login failed.
    virtual void LogIn(std::function<void(bool loggedIn)> done) = 0;
    /// The logged-in account as JSON, {"id", "name", "picture": {"data": {"url", "width", "height"}}}, or an error
    /// text and no account.
    virtual void RequestAccount(std::function<void(std::string error, std::string account)> done) = 0;
};

/// The desktop stand-in: a "Test sign-in" dialog that offers one test account, made for this data folder, with a
/// name and a picture; the person accepts it, makes the login fail, or closes the dialog. It stands for no real
/// account. The picture's address is a setting (the local services serve one); without it the account has none.
class DesktopSocialSignIn : public ISocialSignIn {
public:
    static constexpr const char* TITLE = "Test sign-in";
    static constexpr const char* ACCEPT = "Sign in";
    static constexpr const char* DECLINE = "Fail";
    static constexpr const char* ACCOUNT_NAME = "Sunny Tester";
    /// The preference key of the test account's id.
    static constexpr const char* ACCOUNT_KEY = "desktop_social_account_id";

    /// The address of the test account's picture.
    static void SetPictureUrl(std::string url);

    void LogIn(std::function<void(bool loggedIn)> done) override;
    void RequestAccount(std::function<void(std::string error, std::string account)> done) override;

private:
    bool loggedIn = false;
};

}  // namespace Tavimo::Providers

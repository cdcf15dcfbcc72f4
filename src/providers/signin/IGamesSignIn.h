#pragma once

#include <functional>
#include <string>

namespace Tavimo::Providers {

class DesktopGamesSignIn;

/// The games platform's sign-in SDK: it signs the player in to the platform's account on this device. Main thread
/// only; its answers come on the main thread, on a later frame than the call.
class IGamesSignIn {
public:
    using DefaultService = DesktopGamesSignIn;

    enum class SignInStatus { Success, InternalError, Canceled };

    virtual ~IGamesSignIn() = default;

    virtual void Authenticate(std::function<void(SignInStatus)> done) = 0;
    /// A one-time code with which the game's server may act for the player; "" when there is none.
    virtual void RequestServerSideAccess(bool forceRefreshToken, std::function<void(std::string code)> done) = 0;
    /// The signed-in player's id and picture address; "" while no one is signed in.
    virtual std::string UserId() = 0;
    virtual std::string UserImageUrl() = 0;
};

/// The desktop stand-in: a "Test sign-in" dialog that the person answers with a sign-in, a failure or by closing it.
/// Its player is one made for this data folder and stands for no real account.
class DesktopGamesSignIn : public IGamesSignIn {
public:
    static constexpr const char* TITLE = "Test sign-in";
    static constexpr const char* MESSAGE = "Sign in to the games platform as this device's test player?";
    static constexpr const char* ACCEPT = "Sign in";
    static constexpr const char* DECLINE = "Fail";
    /// The preference key of the test player's id.
    static constexpr const char* PLAYER_KEY = "desktop_games_player_id";

    void Authenticate(std::function<void(SignInStatus)> done) override;
    void RequestServerSideAccess(bool forceRefreshToken, std::function<void(std::string code)> done) override;
    std::string UserId() override { return signedIn ? playerId : ""; }
    std::string UserImageUrl() override { return ""; }

private:
    bool signedIn = false;
    std::string playerId;
};

}  // namespace Tavimo::Providers

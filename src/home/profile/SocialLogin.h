#pragma once

#include "engine/records/Json.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "engine/signals/Notice.h"
#include "engine/ui/EventSystem.h"
#include "framework/popups/IPopUp.h"
#include "net/config/VeltraConfig.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine::UI {
class Button;
class Label;
class Sprite;
}  // namespace Engine::UI

namespace Tavimo::Runtime::UI {

/// Switches social login on; off, every way to it shows itself unavailable.
struct LoginSocialConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    bool enableLoginFb = false;

    DESCRIBE(LoginSocialConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig), (enableLoginFb))
};

/// What a completed social login pays, as a gift string.
struct SocialLoginGiftConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    std::string loginFBGift = "500coin,1refresh";

    DESCRIBE(SocialLoginGiftConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig), (loginFBGift))
};

/// Links the game's account to a social account: the network's login, the account's id, name and picture, and the
/// binding on the game server. A login completes only once the binding is stored, which needs a server session; then
/// the profile takes the account's name and picture address, the rename flag is set and the picture is downloaded
/// into the data folder. "Logged in" means the record holds an account id longer than 4 characters; there is no
/// logout. Main thread only.
class SocialLoginManager {
public:
    static constexpr const char* FAILED_TEXT = "Login Failed!";
    static constexpr float FAILED_NOTICE_SECONDS = 0.5f;

    /// Raised after a login has completed and the profile holds the account.
    static inline Engine::Notice<> OnLoginSuccessfully;
    /// Raised once per attempt, after the manager's own work, for screens: whether the login completed.
    static inline Engine::Notice<bool> OnLoginComplete;

    static bool IsLoginEnabled();
    static bool IsLoggedIn();
    /// Starts a login with the switch on; with it off calls `failed` at once. Each request replaces the callbacks of
    /// the one before.
    static void OnLoginButtonSelect(std::function<void()> succeeded, std::function<void()> failed);
    /// How many logins have completed in this run, so that a gift is paid once for each.
    static int CompletedLogins() { return completedLogins; }

    /// The account picture's file in the data folder.
    static std::filesystem::path AvatarPath();
    static void SaveAvatar(const Engine::Render::Image& picture);
    /// The stored picture, read anew at each call, as its largest square from the lower left corner; none without a
    /// file or with one that is no picture.
    static std::shared_ptr<Engine::UI::Sprite> LoadAvatar();
    static std::optional<Engine::Render::Image> LoadAvatarPicture();

private:
    static void LogIn();
    static void Complete(bool success);

    static inline std::function<void()> successAction;
    static inline std::function<void()> failedAction;
    static inline int completedLogins = 0;
};

/// The login popup: a button that starts the login while the switch is on, a message that says it is not available
/// while it is off. A completed login closes it; a failed one lets the button be pressed again.
class SocialLoginPopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "LoginFbPopUp";
    static constexpr const char* OFFER_TEXT = "Sign in to save your progress!";
    static constexpr const char* UNAVAILABLE_TEXT = "Feature is not available!";

    void OnLoginClick();

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::UI::Button> loginButton;
    Engine::Ref<Engine::UI::Label> messageText;

    DESCRIBE(SocialLoginPopUp, (), (loginButton, messageText, OnLoginClick))
};

/// The connect button and its gift. It opens the login popup while it can be pressed; once the player is logged in
/// it reads "ACCOUNT LINKED!". A completed login pays the gift once, however many connect buttons are on screen.
class SocialLoginButton : public Engine::Component {
public:
    static constexpr const char* CONNECT_TEXT = "CONNECT";
    static constexpr const char* LINKED_TEXT = "ACCOUNT LINKED!";
    static constexpr const char* GIFT_REASON = "LoginFacebook";

    /// Bound to the button's click.
    void OnClick();
    bool Interactable() const { return interactable; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetInteractable(bool on);
    void LoginCompleted(bool success);

    Engine::Ref<Engine::UI::Label> text;
    bool showText = true;
    /// Shown while the button cannot be pressed.
    Engine::Ref<Engine::Object> lockedLook;
    bool interactable = false;
    Engine::Subscription completed;
    /// The completed login whose gift was paid last, for every connect button.
    static inline int paidLogin = 0;

    DESCRIBE(SocialLoginButton, (), (text, showText, lockedLook, OnClick))
};

void RegisterSocialLogin();

}  // namespace Tavimo::Runtime::UI

/*
 * Runs a social login from the button press to the stored profile and the paid gift. The popup
 * hands two callbacks to the manager, which keeps them in static state while the sign-in service
 * reports the login and then the account. The account's JSON is checked before it is bound to the
 * user record, and Complete then updates the profile before it tells the callbacks and the
 * notices. Connect buttons listen to OnLoginComplete to lock themselves, and share one counter so
 * that a login is paid for once. The downloaded picture goes to a file that the avatar loaders
 * read back.
 */
#include "home/profile/SocialLogin.h"

#include "engine/records/Types.h"
#include "engine/render/Texture.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/popups/PopUp.h"
#include "framework/popups/PopUpKinds.h"
#include "framework/resources/ImageDownloader.h"
#include "framework/services/Service.h"
#include "framework/widgets/PlainPopUps.h"
#include "home/profile/ProfileDataManager.h"
#include "net/data/Database.h"
#include "net/data/UserDataManager.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "providers/signin/ISocialSignIn.h"
#include "rewards/display/RewardDisplayUtility.h"
#include "shop/IAPPackConfigUtility.h"

#include <boost/json.hpp>

#include <algorithm>
#include <span>

namespace Tavimo::Runtime::UI {

namespace {

using Veltra::Mosswork::UserData::Data::UserDataManager;
using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

/// Account ids this short stand for no account.
constexpr size_t SHORTEST_ACCOUNT_ID = 5;
constexpr const char* AVATAR_FILE = "avatar.png";

/// The account's id, name and picture address, from the network's answer; none when it lacks an id.
struct Account {
    std::string id;
    // Name and picture address may be empty; an empty id alone makes ReadAccount drop the account.
    std::string name;
    std::string pictureUrl;
};

// Parses with an error code, so malformed text gives none instead of an exception. For example
// {"id":"77123","name":"Ann"} gives an account with an empty picture address, while {"id":77123}
// gives none, because a number is not read as text.
std::optional<Account> ReadAccount(const std::string& json) {
    boost::system::error_code error;
    const boost::json::value value = boost::json::parse(json, error);
    const boost::json::object* object = error ? nullptr : value.if_object();
    if (!object) {
        return std::nullopt;
    }
    // A missing key and a value that is not a string both come back as empty text, so callers test
    // for one case.
    const auto text = [](const boost::json::object& from, const char* key) {
        const boost::json::value* found = from.if_contains(key);
        return found && found->is_string() ? std::string(found->as_string()) : std::string();
    };
    Account account{text(*object, "id"), text(*object, "name"), {}};
    // The address sits at picture.data.url. Each level is checked before it is opened, and a gap
    // at one of them leaves the address empty without rejecting the account.
    if (const auto* picture = object->if_contains("picture"); picture && picture->is_object()) {
        if (const auto* data = picture->as_object().if_contains("data"); data && data->is_object()) {
            account.pictureUrl = text(data->as_object(), "url");
        }
    }
    if (account.id.empty()) {
        return std::nullopt;
    }
    return account;
}

// Chains show, wait and hide: the delay starts once the popup has finished coming in, so the
// notice is on screen longer than FAILED_NOTICE_SECONDS.
void ShowFailed() {
    auto* noti = Brackwell::Runtime::PopUp::GetDefault<NotiPopUp>();
    if (!noti) {
        return;
    }
    noti->SetText(SocialLoginManager::FAILED_TEXT);
    // The steps below run later, so they hold a reference that is tested again before the hide, in
    // case the popup has gone by then.
    Engine::Ref<Engine::Object> object = &noti->GetGameObject();
    Brackwell::Runtime::PopUp::Show(*object).OnComplete([object] {
        Engine::Tweens::Delay(SocialLoginManager::FAILED_NOTICE_SECONDS).OnComplete([object] {
            if (object) {
                Brackwell::Runtime::PopUp::Hide(*object);
            }
        });
    });
}

}  // namespace

bool SocialLoginManager::IsLoginEnabled() {
    return VeltraConfig::Instance<LoginSocialConfig>()->enableLoginFb;
}

bool SocialLoginManager::IsLoggedIn() {
    return UserDataManager::Instance().clientData.userInfo.fb_id.size() >= SHORTEST_ACCOUNT_ID;
}

void SocialLoginManager::OnLoginButtonSelect(std::function<void()> succeeded, std::function<void()> failed) {
    // Kept in statics because the outcome arrives in later callbacks. Either may be empty;
    // Complete tests them before calling.
    successAction = std::move(succeeded);
    failedAction = std::move(failed);
    // This way out bypasses Complete: no failure notice is shown and OnLoginComplete is not
    // raised.
    if (!IsLoginEnabled()) {
        if (failedAction) {
            failedAction();
        }
        return;
    }
    LogIn();
}

// Two requests in a row: the network login, then the account's data. The callbacks capture
// nothing, since the state they need is static, and each outcome ends in Complete.
void SocialLoginManager::LogIn() {
    Platform::Log::Info("Social login");
    using Providers::ISocialSignIn;
    Brackwell::Runtime::Service<ISocialSignIn>::Impl().LogIn([](bool loggedIn) {
        if (!loggedIn) {
            Platform::Log::Info("User cancelled login");
            Complete(false);
            return;
        }
        Brackwell::Runtime::Service<ISocialSignIn>::Impl().RequestAccount(
            [](const std::string& error, const std::string& json) {
                // A reported error skips the parsing, so an answer that came with an error is not
                // used even if it holds an id.
                const std::optional<Account> account = error.empty() ? ReadAccount(json) : std::nullopt;
                if (!account) {
                    Platform::Log::Error("The social account could not be read: {}", error.empty() ? json : error);
                    Complete(false);
                    return;
                }
                Platform::Log::Info("Social account: {}, id {}", account->name, account->id);
                // Without a session nothing is bound, and the player is no more logged in than before.
                Complete(UserDataManager::Instance().LoginFb(account->id, account->name, account->pictureUrl));
            });
    });
}

// Ends an attempt. On success the profile, the rename flag and the login count are written before
// the callback and the notices run, so listeners already see the new state.
void SocialLoginManager::Complete(bool success) {
    if (!success) {
        ShowFailed();
        if (failedAction) {
            failedAction();
        }
        OnLoginComplete(false);
        return;
    }
    const auto& user = UserDataManager::Instance().clientData.userInfo;
    // Changes a copy of the stored profile, so the fields not set here, such as the chosen frame,
    // keep their values.
    PlayerProfile profile = Database::Profile();
    profile.avatarURL = user.avatar_url;
    profile.playerName = user.displayName;
    Database::SetProfile(profile);
    Database::SetHasRenamed(true);
    // Must come before OnLoginComplete, because connect buttons compare this count with paidLogin.
    // On the first login it goes from 0 to 1 and differs from paidLogin, so the gift is paid;
    // raised later, both would be 0 and the gift skipped.
    ++completedLogins;
    // Outside the scene's queue: the server's answer to the binding restarts the game.
    ImageDownloader::Download(user.avatar_url, [](std::optional<Engine::Render::Image> picture) {
        // A download without a picture leaves the file as it was and does not undo the login.
        if (picture) {
            SaveAvatar(*picture);
        }
    });
    // Runs ahead of the notices, so the login popup is told to hide before a connect button shows
    // the gift.
    if (successAction) {
        successAction();
    }
    OnLoginSuccessfully();
    OnLoginComplete(true);
}

std::filesystem::path SocialLoginManager::AvatarPath() {
    return Platform::Files::DataFolder() / AVATAR_FILE;
}

// A failed write is logged and goes no further: the login stands without a local picture.
void SocialLoginManager::SaveAvatar(const Engine::Render::Image& picture) {
    try {
        picture.SavePng(AvatarPath());
    } catch (const std::exception& error) {
        Platform::Log::Warning("The account picture was not kept: {}", error.what());
    }
}

std::shared_ptr<Engine::UI::Sprite> SocialLoginManager::LoadAvatar() {
    std::optional<Engine::Render::Image> picture = LoadAvatarPicture();
    return picture ? std::make_shared<Engine::UI::Sprite>(std::move(*picture)) : nullptr;
}

std::optional<Engine::Render::Image> SocialLoginManager::LoadAvatarPicture() {
    const auto bytes = Platform::Files::ReadBytes(AvatarPath());
    if (!bytes) {
        return std::nullopt;
    }
    const std::optional<Engine::Render::Image> stored =
        Engine::Render::Image::Decode(std::span(bytes->data(), bytes->size()), ImageDownloader::LARGEST_SIDE);
    if (!stored) {
        return std::nullopt;
    }
    // The largest square from the lower left corner; rows run from the top.
    const Engine::Vector2Int size = stored->Size();
    const int side = std::min(size.x, size.y);
    Engine::Render::Image square({side, side});
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The row offset drops the top of a tall picture: 200 by 300 gives side 200, so rows
            // 100 to 299 are kept. At 300 by 200 the offset is 0, and columns 200 to 299 are
            // dropped on the right.
            square.SetPixel(x, y, stored->Pixel(x, size.y - side + y));
        }
    }
    return square;
}

void SocialLoginPopUp::OnEnable() {
    const bool enabled = SocialLoginManager::IsLoginEnabled();
    if (loginButton) {
        loginButton->GetObject().SetActive(enabled);
        // OnLoginClick locks the button and a completed login does not unlock it, so every opening
        // does so here.
        loginButton->SetInteractable(true);
    }
    if (messageText) {
        messageText->SetText(enabled ? OFFER_TEXT : UNAVAILABLE_TEXT);
    }
}

void SocialLoginPopUp::OnLoginClick() {
    if (loginButton && !loginButton->Interactable()) {
        return;
    }
    // The popup may be gone when the login ends, so both callbacks test this reference before they
    // use it.
    Engine::Ref<SocialLoginPopUp> self(this);
    SocialLoginManager::OnLoginButtonSelect(
        [self] {
            if (self) {
                Brackwell::Runtime::PopUp::Hide(self->GetGameObject());
            }
        },
        [self] {
            if (self && self->loginButton) {
                self->loginButton->SetInteractable(true);
            }
        });
    // With the switch off the failure callback has already run and no later one would unlock the
    // button, so it is locked only with the switch on.
    if (loginButton && SocialLoginManager::IsLoginEnabled()) {
        loginButton->SetInteractable(false);
    }
}

void SocialLoginButton::OnEnable() {
    if (text) {
        text->SetText(CONNECT_TEXT);
        text->GetObject().SetActive(showText);
    }
    // Returns before subscribing: with login switched off the button stays locked and does not
    // listen for logins.
    if (!SocialLoginManager::IsLoginEnabled()) {
        SetInteractable(false);
        return;
    }
    const bool linked = SocialLoginManager::IsLoggedIn();
    SetInteractable(!linked);
    if (linked && text) {
        text->SetText(LINKED_TEXT);
    }
    completed = SocialLoginManager::OnLoginComplete.Subscribe(*this, [this](bool success) { LoginCompleted(success); });
}

// A button that is off misses logins, but OnEnable asks IsLoggedIn again and so catches up.
void SocialLoginButton::OnDisable() {
    completed.Unsubscribe();
}

// Keeps the flag, the locked look and the Button component in step. OnClick relies on the flag, so
// presses are refused even on an object without a Button.
void SocialLoginButton::SetInteractable(bool on) {
    interactable = on;
    if (lockedLook) {
        lockedLook->SetActive(!on);
    }
    if (auto* button = GetComponent<Engine::UI::Button>()) {
        button->SetInteractable(on);
    }
}

void SocialLoginButton::OnClick() {
    if (!interactable) {
        return;
    }
    if (auto* popup = Brackwell::Runtime::PopUp::GetDefault<SocialLoginPopUp>()) {
        Brackwell::Runtime::PopUp::Show(popup->GetGameObject());
    }
}

void SocialLoginButton::LoginCompleted(bool success) {
    if (!success) {
        return;
    }
    // Done ahead of the gift check, so that buttons which do not pay still lock and show the
    // linked text.
    SetInteractable(false);
    if (text) {
        text->SetText(LINKED_TEXT);
    }
    // Every connect button on screen hears the login; only the first pays for it.
    if (paidLogin == SocialLoginManager::CompletedLogins()) {
        return;
    }
    // Marked before the claim, so another button hearing of the same login finds it paid. With two
    // buttons on the first login, one sees 0 against 1 and pays, the other sees 1 against 1 and
    // returns.
    paidLogin = SocialLoginManager::CompletedLogins();
    const auto gifts = RemoteConfig::IAPPackConfigUtility::ParseGiftsListFromString(
        Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig::Instance<SocialLoginGiftConfig>()->loginFBGift);
    Reward::RewardDisplayUtility::Claim(gifts, GIFT_REASON);
    Reward::RewardDisplayUtility::Show(gifts);
}

// The popup is registered both as a component and as a popup kind; the connect button is a plain
// component.
void RegisterSocialLogin() {
    using Engine::Types;
    Types::Component<SocialLoginPopUp>("SocialLoginPopUp");
    Types::Component<SocialLoginButton>("SocialLoginButton");
    Brackwell::Runtime::PopUpKinds::Add<SocialLoginPopUp>("SocialLoginPopUp");
}

}  // namespace Tavimo::Runtime::UI

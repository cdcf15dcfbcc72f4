#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "engine/ui/EventSystem.h"
#include "framework/popups/IPopUp.h"

#include <functional>
#include <string>

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace Veltra::Mosswork::Team {
struct UserBasicInfo;
}

namespace Tavimo::Runtime::Social {
class IFriendService;
}

namespace Tavimo::Runtime::UI {

namespace ProfilePresent {
class ProfilePreview;
}

/// Opens the profile popup when its button is pressed; switched off, it hides its icon and takes no presses.
class EditProfileButton : public Engine::Component {
public:
    void Enable();
    void Disable();
    void OnClick();

private:
    Engine::Ref<Engine::Object> editIconTransform;

    DESCRIBE(EditProfileButton, (), (editIconTransform, OnClick))
};

/// Puts the shown user code on the clipboard, as decimal text, and says so.
class CopyUserCode : public Engine::Component, public Engine::UI::IPointerClick {
public:
    void Setup(int code) { userCode = code; }
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

private:
    int userCode = 0;

    DESCRIBE(CopyUserCode, (), ())
};

/// How the player of this device stands to the player a card shows.
enum class FriendStatus { NotFriend = 0, Requested = 1, Friend = 2 };

/// The friend control of another player's card: an add button while not friends, a note while the request waits and a
/// remove button for a friend. A press goes through the friend service; the control moves on once the service has
/// handed the request over, so offline it stays as it was.
class FriendStatusButton : public Engine::Component {
public:
    void Setup(int friendId, FriendStatus friendStatus);
    /// The card's reading of the server's `friend_status`: 1 and 2 as they are, anything else not a friend.
    static FriendStatus FromServer(int friendStatus);
    FriendStatus Status() const { return status; }
    void AddFriend();
    void RemoveFriend();

private:
    void Show();
    void Ask(void (Social::IFriendService::*request)(int, std::function<void()>), FriendStatus after);

    FriendStatus status = FriendStatus::NotFriend;
    int userId = 0;
    Engine::Ref<Engine::Object> addFriendButton;
    Engine::Ref<Engine::Object> removeFriendButton;
    Engine::Ref<Engine::Object> requestedTextTransform;

    DESCRIBE(FriendStatusButton, (),
             (addFriendButton, removeFriendButton, requestedTextTransform, AddFriend, RemoveFriend))
};

/// The clan a card shows, for its clan button.
class ITeamInfoProvider {
public:
    virtual ~ITeamInfoProvider() = default;
    /// 0 without a clan.
    virtual int TeamCode() const = 0;
    /// The player of this device has asked to join that clan, and the request waits.
    virtual bool TeamRequested() const = 0;
};

/// The clan line of a card: a press opens the clan the card shows, or says that the player's request to join it
/// waits; without a clan it does nothing.
class ShowClanInfoButton : public Engine::Component, public Engine::UI::IPointerClick {
public:
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

private:
    DESCRIBE(ShowClanInfoButton, (), ())
};

/// The card of a player, by user code. The card of the player of this device is filled from the record at once, so it
/// needs no server; its edit button opens the profile popup, and a saved profile shows on the card while it is open.
/// Its counts (first-try wins, lives help made and received) are the server's, so they read "-" until it answers.
/// Another player's card asks the user service and shows a spinner until the answer comes; offline it never comes,
/// and the card's close button stays usable throughout.
class UIPlayerProfile : public Engine::Component, public Brackwell::Runtime::IPopUp, public ITeamInfoProvider {
public:
    static constexpr const char* PATH = "UIPlayerProfile";
    static constexpr const char* NO_CLAN_TEXT = "No Clan";

    int TeamCode() const override { return teamCode; }
    bool TeamRequested() const override { return teamRequested; }

    /// Sets the card up for `userCode` and shows it: the call for any screen that shows a player.
    static void ShowPlayer(int userCode);
    void Setup(int userCode);
    int UserId() const { return userId; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool ShowsMainPlayer() const;
    void ShowMainPlayer();
    void ShowOtherPlayer(const Veltra::Mosswork::Team::UserBasicInfo& info);
    void ShowCounts(const Veltra::Mosswork::Team::UserBasicInfo* info);
    void ShowLoading(bool loading);
    /// Clan `code` (0 for none) with its logo and name.
    void ShowClan(int code, int logoId, const std::string& name, bool requested);

    Engine::Ref<ProfilePresent::ProfilePreview> profilePreview;
    Engine::Ref<Engine::UI::Label> userCodeText;
    Engine::Ref<Engine::UI::Label> levelNumberText;
    Engine::Ref<Engine::UI::Label> firstTryWinsText;
    Engine::Ref<Engine::UI::Label> helpsMadeText;
    Engine::Ref<Engine::UI::Label> helpsReceivedText;
    Engine::Ref<Engine::Object> contentTransform;
    Engine::Ref<Engine::Object> uiLoading;
    Engine::Ref<EditProfileButton> editProfileButton;
    /// Only on the own card.
    Engine::Ref<Engine::Object> connectButton;
    Engine::Ref<Engine::Object> titleTransform;
    /// Shown in place of the title on another player's card.
    Engine::Ref<Engine::Object> otherTitleTransform;
    Engine::Ref<CopyUserCode> copyUserCode;
    /// Only on another player's card.
    Engine::Ref<FriendStatusButton> friendStatusButton;
    Engine::Ref<Engine::UI::Image> clanLogo;
    Engine::Ref<Engine::UI::Label> clanNameText;
    std::string noClanLogo;
    int teamCode = 0;
    bool teamRequested = false;
    int userId = 0;
    Engine::Subscription changed;

    DESCRIBE(UIPlayerProfile, (),
             (profilePreview, userCodeText, levelNumberText, firstTryWinsText, helpsMadeText, helpsReceivedText,
              contentTransform, uiLoading, editProfileButton, connectButton, titleTransform, otherTitleTransform,
              copyUserCode, friendStatusButton, clanLogo, clanNameText, noClanLogo))
};

void RegisterPlayerCard();

}  // namespace Tavimo::Runtime::UI

/*
 * Fills a player card for a given user code and handles the buttons on it. Setup first shows what
 * is known locally, then asks the user service and applies the answer only if the card still shows
 * the same player. Whether that player is the main one decides which parts appear and which source
 * fills them: the local profile, or the server's answer. Friend requests follow the same pattern
 * of remembering the id and comparing it when the answer comes. While enabled, the card also
 * follows changes to the main profile.
 */
#include "home/profile/UIPlayerProfile.h"

#include "engine/records/Types.h"
#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/popups/PopUp.h"
#include "framework/popups/PopUpKinds.h"
#include "framework/services/Service.h"
#include "home/profile/ProfilePreview.h"
#include "home/profile/ProfileSettingsPopUp.h"
#include "net/data/Database.h"
#include "net/data/UserDataManager.h"
#include "platform/Device.h"
#include "session/helpers/Toast.h"
#include "social/clans/ClanDataManager.h"
#include "social/clans/ClanLogoManifest.h"
#include "social/clans/ClanToastExtensions.h"
#include "social/clans/ui/UIClanInfo.h"
#include "social/friends/FriendService.h"
#include "social/users/UserService.h"

#include <string>

namespace Tavimo::Runtime::UI {

namespace {

constexpr const char* COPIED_TOAST = "Copied";

// Read from the user record at each call, so a changed code takes effect at the next comparison.
int MainPlayerCode() {
    return Veltra::Mosswork::UserData::Data::UserDataManager::Instance().clientData.userInfo.code;
}

}  // namespace

void EditProfileButton::Enable() {
    if (editIconTransform) {
        editIconTransform->SetActive(true);
    }
    SetEnabled(true);
}

void EditProfileButton::Disable() {
    if (editIconTransform) {
        editIconTransform->SetActive(false);
    }
    SetEnabled(false);
}

void EditProfileButton::OnClick() {
    // Disable hides the icon and clears the enabled state but leaves the object active, so a press
    // that still arrives is refused here.
    if (!Enabled()) {
        return;
    }
    if (auto* popup = Brackwell::Runtime::PopUp::GetDefault<ProfileSettingsPopUp>()) {
        Brackwell::Runtime::PopUp::Show(popup->GetGameObject());
    }
}

// Copies the code as decimal digits. UIPlayerProfile::Setup hands it over at once, so copying does
// not wait for the server's answer.
void CopyUserCode::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    Platform::Device::SetClipboard(std::to_string(userCode));
    Brackwell::Runtime::Service<IToast>::Impl().DisplayMessage(COPIED_TOAST);
}

// Takes the clan from a provider among the parents, so the button holds no clan of its own. Code 0
// means no clan, and the press does nothing.
void ShowClanInfoButton::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    const auto* card = GetObject().GetComponentInParent<ITeamInfoProvider>();
    if (!card || card->TeamCode() == 0) {
        return;
    }
    // While a request to join is pending, the press gives a notice instead of opening the clan.
    if (card->TeamRequested()) {
        Clan::ClanToastExtensions::NotifyWaitForApproval(Brackwell::Runtime::Service<IToast>::Impl());
        return;
    }
    Clan::UIClanInfo::Open(card->TeamCode());
}

// Only 1 and 2 are cast, so the enum's values must match the server's numbers. Anything else, such
// as 0, 3 or -1, becomes NotFriend, which keeps unknown numbers out of the enum.
FriendStatus FriendStatusButton::FromServer(int friendStatus) {
    return friendStatus == 1 || friendStatus == 2 ? static_cast<FriendStatus>(friendStatus) : FriendStatus::NotFriend;
}

void FriendStatusButton::Setup(int friendId, FriendStatus friendStatus) {
    userId = friendId;
    status = friendStatus;
    Show();
}

// Each part is tied to a different status, so at most one of the three is visible.
void FriendStatusButton::Show() {
    if (addFriendButton) {
        addFriendButton->SetActive(status == FriendStatus::NotFriend);
    }
    if (requestedTextTransform) {
        requestedTextTransform->SetActive(status == FriendStatus::Requested);
    }
    if (removeFriendButton) {
        removeFriendButton->SetActive(status == FriendStatus::Friend);
    }
}

void FriendStatusButton::AddFriend() {
    // A finished request leads to Requested, not Friend; neither action here sets Friend by
    // itself.
    Ask(&Social::IFriendService::RequestAddFriend, FriendStatus::Requested);
}

void FriendStatusButton::RemoveFriend() {
    Ask(&Social::IFriendService::RemoveFriend, FriendStatus::NotFriend);
}

// Shared by adding and removing, which differ in the service method and the status that follows.
// The shown status stays as it is until the service calls back.
void FriendStatusButton::Ask(void (Social::IFriendService::*request)(int, std::function<void()>), FriendStatus after) {
    Engine::Ref<FriendStatusButton> self(this);
    // Copied because userId changes when the card is set up again. If player 101 is asked about
    // and the card moves to 202, the answer for 101 finds 202 and is dropped.
    const int asked = userId;
    (Brackwell::Runtime::Service<Social::IFriendService>::Impl().*request)(asked, [self, asked, after] {
        // The card may have moved on to another player before the hand-over.
        if (self && self->userId == asked) {
            self->Setup(asked, after);
        }
    });
}

void UIPlayerProfile::ShowPlayer(int userCode) {
    if (auto* card = Brackwell::Runtime::PopUp::GetDefault<UIPlayerProfile>()) {
        // Filled before it is shown, so that the card does not come up with the previous player's
        // content.
        card->Setup(userCode);
        Brackwell::Runtime::PopUp::Show(card->GetGameObject());
    }
}

void UIPlayerProfile::Setup(int userCode) {
    // Set first: ShowsMainPlayer below and the check in the server's callback both compare against
    // it.
    userId = userCode;
    if (copyUserCode) {
        copyUserCode->Setup(userCode);
    }
    const bool own = ShowsMainPlayer();
    if (titleTransform) {
        titleTransform->SetActive(own);
    }
    if (otherTitleTransform) {
        otherTitleTransform->SetActive(!own);
    }
    if (connectButton) {
        connectButton->SetActive(own);
    }
    if (friendStatusButton) {
        friendStatusButton->GetObject().SetActive(!own);
    }
    if (editProfileButton) {
        own ? editProfileButton->Enable() : editProfileButton->Disable();
    }
    // Dashes replace the counts left by the previous player until the answer arrives.
    ShowCounts(nullptr);
    // The player's own clan is known before the server answers; another player's shows with the rest of the card.
    const auto& ownClan = Clan::ClanDataManager::TeamData();
    // HasClan is tested before ownClan is dereferenced. Without an own clan to show, the else
    // branch clears whatever clan the card showed before.
    if (own && Clan::ClanDataManager::HasClan()) {
        ShowClan(ownClan->code, ownClan->avatar_id, ownClan->name, false);
    } else {
        ShowClan(0, 0, {}, false);
    }
    // The main player's card can be read at once from local data, with only the counts
    // outstanding. Another player's content stays hidden behind the loading sign until the answer
    // fills it.
    if (own) {
        ShowMainPlayer();
    } else {
        ShowLoading(true);
    }
    Engine::Ref<UIPlayerProfile> self(this);
    Brackwell::Runtime::Service<Social::IUserService>::Impl().GetUserBasicInfo(
        userCode, [self](const Social::UserBasicInfo& info) {
            // The card may have closed, or moved on to another player, while the answer was on its way.
            if (!self || self->userId != info.code) {
                return;
            }
            // Replaces the early clan from Setup on the player's own card too, so the server's
            // answer has the last word.
            self->ShowClan(info.team_code, info.team_avatar, info.team_name, info.hasRequested);
            // On the own card the answer supplies just the clan and the counts; picture, name and
            // level stay as the local data gave them.
            if (self->ShowsMainPlayer()) {
                self->ShowCounts(&info);
            } else {
                self->ShowOtherPlayer(info);
            }
        });
}

// A null info means not known yet and shows "-", while a known count of zero shows "0".
void UIPlayerProfile::ShowCounts(const Veltra::Mosswork::Team::UserBasicInfo* info) {
    const auto show = [info](const Engine::Ref<Engine::UI::Label>& text, int count) {
        if (text) {
            text->SetText(info ? std::to_string(count) : "-");
        }
    };
    show(firstTryWinsText, info ? info->firstTryWins : 0);
    show(helpsMadeText, info ? info->helps_made : 0);
    show(helpsReceivedText, info ? info->helps_received : 0);
}

// Content and loading sign are switched as opposites, so one replaces the other.
void UIPlayerProfile::ShowLoading(bool loading) {
    if (contentTransform) {
        contentTransform->SetActive(!loading);
    }
    if (uiLoading) {
        uiLoading->SetActive(loading);
    }
}

void UIPlayerProfile::ShowClan(int code, int logoId, const std::string& name, bool requested) {
    // Stored before the widget checks, so code and request state are right even on a card without
    // a logo or name label.
    teamCode = code;
    teamRequested = requested;
    if (clanLogo) {
        // The manifest is asked only for a real clan. No clan and a logo id without an entry both
        // end in noClanLogo.
        const Clan::LogoPtr logo = code != 0 ? Clan::ClanLogoManifest::Default().Get(logoId) : nullptr;
        clanLogo->SetSprite(logo ? logo->sprite : noClanLogo);
    }
    if (clanNameText) {
        clanNameText->SetText(code != 0 ? name : NO_CLAN_TEXT);
    }
}

void UIPlayerProfile::ShowOtherPlayer(const Veltra::Mosswork::Team::UserBasicInfo& info) {
    // Built fresh from the answer and passed to the preview alone; the main player's stored
    // profile is not touched.
    PlayerProfile profile;
    profile.avatarURL = info.avatar_url;
    profile.avatarId = info.avatar_id;
    profile.playerName = info.displayName;
    profile.frameId = info.frame_id;
    profile.fontId = info.name_style;
    if (profilePreview) {
        profilePreview->Setup(profile);
    }
    if (userCodeText) {
        userCodeText->SetText(std::to_string(info.code));
    }
    if (levelNumberText) {
        levelNumberText->SetText(std::to_string(info.level));
    }
    ShowCounts(&info);
    if (friendStatusButton) {
        // info.code equals userId here, as the caller has compared them, so a later friend request
        // goes to the player on the card.
        friendStatusButton->Setup(info.code, FriendStatusButton::FromServer(info.friend_status));
    }
    // Last, so the content is revealed once its parts are filled.
    ShowLoading(false);
}

bool UIPlayerProfile::ShowsMainPlayer() const {
    return userId == MainPlayerCode();
}

// Needs no server answer. userId can stand for the player's code because the caller has found it
// equal to the main player's.
void UIPlayerProfile::ShowMainPlayer() {
    if (profilePreview) {
        profilePreview->Setup(ProfileDataManager::MainPlayerProfile());
    }
    if (userCodeText) {
        userCodeText->SetText(std::to_string(userId));
    }
    if (levelNumberText) {
        levelNumberText->SetText(std::to_string(Database::Level()));
    }
    ShowLoading(false);
}

void UIPlayerProfile::OnEnable() {
    changed = ProfileDataManager::onMainProfileDataChange.Subscribe(*this, [this] {
        // Asked at each change rather than at subscription, since Setup may have switched the card
        // to another player meanwhile. Only the preview is redrawn.
        if (ShowsMainPlayer() && profilePreview) {
            profilePreview->Setup(ProfileDataManager::MainPlayerProfile());
        }
    });
}

// Changes made while the card is off are not heard; the next Setup for the main player reads the
// profile anew.
void UIPlayerProfile::OnDisable() {
    changed.Unsubscribe();
}

void RegisterPlayerCard() {
    using Engine::Types;
    Types::Component<EditProfileButton>("EditProfileButton");
    Types::Component<CopyUserCode>("CopyUserCode");
    Types::Component<FriendStatusButton>("FriendStatusButton");
    Types::Component<ShowClanInfoButton>("ShowClanInfoButton");
    Types::Component<UIPlayerProfile>("UIPlayerProfile");
    // Besides being a component, the card is a popup kind, as ShowPlayer obtains it through
    // PopUp::GetDefault.
    Brackwell::Runtime::PopUpKinds::Add<UIPlayerProfile>("UIPlayerProfile");
}

}  // namespace Tavimo::Runtime::UI

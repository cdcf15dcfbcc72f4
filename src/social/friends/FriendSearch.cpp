/*
 * Runs the add-friend search from the typed text to the rows of players found. The popup shows the
 * result view and sends the search; the board, subscribed while enabled, turns the answer into row
 * records, and each row sets up a profile preview and a friend status. A request made from a row
 * goes through the friend service, whose callback changes that row's status.
 */
#include "social/friends/FriendSearch.h"

#include "engine/records/Types.h"
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "framework/popups/PopUp.h"
#include "framework/popups/PopUpKinds.h"
#include "framework/services/Service.h"
#include "net/data/UserDataManager.h"
#include "social/clans/ui/ClanKit.h"
#include "social/friends/FriendService.h"
#include "social/leaderboard/PlayerProfilePreview.h"

namespace Tavimo::Runtime::Leaderboard::Friends {

namespace {

constexpr size_t LONGEST_NAME_SHOWN = 15;

int OwnCode() {
    return Veltra::Mosswork::UserData::Data::UserDataManager::Instance().clientData.userInfo.code;
}

}  // namespace

// Swaps a missing profile for an empty one, so records built from an answer always hold a profile.
SearchFriendParticipantInfo::SearchFriendParticipantInfo(const UserFound& user)
    : Code(user.code),
      PlayerProfile(user.user_profile ? user.user_profile : std::make_shared<::PlayerProfile>()),
      Score(user.star),
      Level(user.level),
      Rank(user.rank),
      FriendStatus(user.friend_status) {}

void FriendStatus::SetStatus(int status) {
    // Compares the code set earlier, so SetCode has to run before SetStatus.
    const bool own = Code == OwnCode();
    if (requestButton) {
        requestButton->SetActive(status == UserFound::NONE && !own);
    }
    if (statusText) {
        // On another player's row either the button or this text shows, never both.
        statusText->GetObject().SetActive(status != UserFound::NONE && !own);
        statusText->SetText(status == UserFound::REQUESTED ? RequestStatus : FriendedStatus);
    }
}

void FriendStatus::Request() {
    Engine::Ref<FriendStatus> self(this);
    const int asked = Code;
    Brackwell::Runtime::Service<Social::IFriendService>::Impl().RequestAddFriend(asked, [self, asked] {
        // The row may have been given another player while the request was under way: asked for 7
        // and now showing 9, it must not mark 9 as requested.
        if (self && self->Code == asked) {
            self->SetStatus(UserFound::REQUESTED);
        }
    });
}

void SearchFriendElement::Setup(const SearchFriendParticipantInfo& info, int /*rank*/) {
    if (participantProfilePreview) {
        // Works on a copy, because the profile is shared and shortening the name in place would
        // change it for its other holders.
        PlayerProfile shown = info.PlayerProfile ? *info.PlayerProfile : PlayerProfile();
        if (shown.playerName) {
            shown.playerName = Clan::Shortened(*shown.playerName, LONGEST_NAME_SHOWN);
        }
        participantProfilePreview->Setup(shown, info.Code);
    }
    if (friendStatus) {
        friendStatus->SetCode(info.Code);
        friendStatus->SetStatus(info.FriendStatus);
    }
}

void FoundFriendsBoard::OnEnable() {
    answers = DataReceiverSearchUser::Subscribe(*this, [this](const ScSearchUser& answer) { OnFriendsFound(answer); });
}

void FoundFriendsBoard::OnDisable() {
    answers.Unsubscribe();
}

void FoundFriendsBoard::OnFriendsFound(const ScSearchUser& answer) {
    // Starts a fresh list, so players from an earlier answer do not mix with the new ones.
    rankingInfos.emplace();
    if (answer.users.empty()) {
        if (listView) {
            // The old rows are cleared before hiding, and OnDataLoaded is skipped when nobody was
            // found.
            listView->data.clear();
            listView->Initialize();
            listView->GetObject().SetActive(false);
        }
        return;
    }
    for (const UserFound& user : answer.users) {
        rankingInfos->emplace_back(user);
    }
    OnDataLoaded();
}

void SearchFriendPopUp::OnEnable() {
    if (resultView) {
        resultView->SetActive(false);
    }
}

void SearchFriendPopUp::SearchUser() {
    // Stored before the blank check, so UserToSearch also returns a text that was never sent.
    userToSearch = inputField ? inputField->GetText() : std::string();
    if (Clan::Trimmed(userToSearch).empty()) {
        return;
    }
    // The board listens only while shown, so it is shown before the request goes.
    if (resultView) {
        resultView->SetActive(true);
    }
    CsSearchUser(userToSearch).Send();
}

void SearchFriendPopUp::ClearText() {
    if (inputField) {
        inputField->SetText("");
    }
}

void SearchFriendButton::OnClick() {
    if (auto* popup = Brackwell::Runtime::PopUp::GetDefault<SearchFriendPopUp>()) {
        Brackwell::Runtime::PopUp::Show(popup->GetGameObject());
    }
}

void ShowUserCode::OnEnable() {
    if (auto* label = GetObject().GetComponent<Engine::UI::Label>()) {
        label->SetText(std::to_string(OwnCode()));
    }
}

void RegisterFriendSearch() {
    using Engine::Types;
    Types::Component<FriendStatus>("FriendStatus");
    Types::Component<SearchFriendElement>("SearchFriendElement");
    Types::Component<FoundFriendsBoard>("FoundFriendsBoard");
    Types::Component<SearchFriendPopUp>("SearchFriendPopUp");
    Types::Component<SearchFriendButton>("SearchFriendButton");
    Types::Component<ShowUserCode>("ShowUserCode");
    Brackwell::Runtime::PopUpKinds::Add<SearchFriendPopUp>("AddFriendPopup");
}

}  // namespace Tavimo::Runtime::Leaderboard::Friends

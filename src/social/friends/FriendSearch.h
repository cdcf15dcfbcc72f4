#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "framework/popups/IPopUp.h"
#include "social/friends/FriendMessages.h"
#include "social/leaderboard/RankingList.h"

#include <memory>
#include <string>

namespace Engine::UI {
class InputField;
class Label;
}  // namespace Engine::UI

namespace Tavimo::Runtime::Leaderboard {
class PlayerProfilePreview;
}

/// Finding a player by the code typed, and asking to be friends from the result.
namespace Tavimo::Runtime::Leaderboard::Friends {

/// One player found.
struct SearchFriendParticipantInfo {
    int Code = 0;
    std::shared_ptr<PlayerProfile> PlayerProfile;
    int64_t Score = 0;
    int Level = 0;
    int Rank = 0;
    /// 0 none, 1 requested, any other value friends.
    int FriendStatus = UserFound::NONE;

    SearchFriendParticipantInfo() = default;
    explicit SearchFriendParticipantInfo(const UserFound& user);
};

/// A found player's request button, or what stands between them: "Requested" or "Friend". The player's own row shows
/// neither.
class FriendStatus : public Engine::Component {
public:
    static constexpr const char* RequestStatus = "Requested";
    static constexpr const char* FriendedStatus = "Friend";

    void SetCode(int code) { Code = code; }
    void SetStatus(int status);
    /// Bound to the request button: asks, and shows "Requested" once the request is handed over.
    void Request();

private:
    Engine::Ref<Engine::Object> requestButton;
    Engine::Ref<Engine::UI::Label> statusText;
    int Code = 1000001;

    DESCRIBE(FriendStatus, (), (requestButton, statusText, Request))
};

/// A found player's row: avatar, name and friend status.
class SearchFriendElement : public RankingElement<SearchFriendParticipantInfo> {
public:
    void Setup(const SearchFriendParticipantInfo& info, int rank) override;

private:
    Engine::Ref<PlayerProfilePreview> participantProfilePreview;
    Engine::Ref<FriendStatus> friendStatus;

    DESCRIBE(SearchFriendElement, (), (participantProfilePreview, friendStatus))
};

class SearchFriendElementData : public RankingElementData<SearchFriendParticipantInfo, SearchFriendElement> {};

using FoundFriendsBase = TopRankingListView<SearchFriendParticipantInfo, SearchFriendElementData>;

/// The players a search found, while it is shown; an answer with nobody hides the list.
class FoundFriendsBoard : public FoundFriendsBase {
public:
    void OnFriendsFound(const ScSearchUser& answer);

protected:
    int TopRankAmount() const override { return 0; }
    void RequestData() override {}
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription answers;

    DESCRIBE(FoundFriendsBoard, (FoundFriendsBase), ())
};

/// The add-friend popup: a code typed, the search, and who was found.
class SearchFriendPopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UI/Leaderboard/Friends/AddFriendPopup";

    /// Sends the text as typed; a text of blanks only sends nothing.
    void SearchUser();
    void ClearText();
    const std::string& UserToSearch() const { return userToSearch; }

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::UI::InputField> inputField;
    Engine::Ref<Engine::Object> resultView;
    std::string userToSearch;

    DESCRIBE(SearchFriendPopUp, (), (inputField, resultView, SearchUser, ClearText))
};

/// Opens the add-friend popup.
class SearchFriendButton : public Engine::Component {
public:
    void OnClick();

    DESCRIBE(SearchFriendButton, (), (OnClick))
};

/// Shows the player's own code, which others type to find the player.
class ShowUserCode : public Engine::Component {
protected:
    void OnEnable() override;

    DESCRIBE(ShowUserCode, (), ())
};

void RegisterFriendSearch();

}  // namespace Tavimo::Runtime::Leaderboard::Friends

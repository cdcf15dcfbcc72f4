#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "social/friends/FriendsData.h"
#include "social/leaderboard/RankingList.h"

#include <string>

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace Tavimo::Runtime::Leaderboard {
class RankPresenter;
class PlayerProfilePreview;
}  // namespace Tavimo::Runtime::Leaderboard

/// The friends tab's two boards: the friends board (requests to answer, then friends) and the add-friends board
/// (strangers to ask, the social login and the way to the search), their rows and the rows' buttons.
namespace Tavimo::Runtime::Leaderboard::Friends {

/// Shows a friend: rank, avatar and name, stars, level and clan. A tap opens the player's card.
class FriendsElement : public RankingElement<Row> {
public:
    void Setup(const Row& info, int rank) override;
    const Row& Info() const { return participantInfo; }
    /// Bound to the row's button.
    void OpenCard();

protected:
    /// Avatar, frame, name and the background that tells the player's own row.
    void SetupPlayer();
    void ShowRank(int rank);

    Row participantInfo;

private:
    Engine::Ref<RankPresenter> participantRank;
    Engine::Ref<PlayerProfilePreview> participantProfilePreview;
    Engine::Ref<Engine::UI::Label> participantStar;
    Engine::Ref<Engine::UI::Label> participantLevel;
    std::string mainBg;
    std::string otherBg;
    Engine::Ref<Engine::UI::Image> bg;
    Engine::Ref<Engine::UI::Label> clanName;
    Engine::Ref<Engine::UI::Image> clanAvatar;
    std::string noClanLogo;

    DESCRIBE(FriendsElement, (),
             (participantRank, participantProfilePreview, participantStar, participantLevel, mainBg, otherBg, bg,
              clanName, clanAvatar, noClanLogo, OpenCard))
};

/// A player who asked to be friends, with accept and decline until answered, then what the answer was.
class RequestsElement : public FriendsElement {
public:
    void Setup(const Row& info, int rank) override;
    void SetupStatus();
    void AcceptRequest();
    void CancelRequest();

private:
    Engine::Ref<Engine::Object> buttons;
    Engine::Ref<Engine::UI::Label> status;

    DESCRIBE(RequestsElement, (FriendsElement), (buttons, status))
};

/// A stranger to ask: ask and cancel; once asked, "Requested", with cancel still there to take the request back.
class SuggestElement : public FriendsElement {
public:
    void Setup(const Row& info, int rank) override;
    void SetupStatus();
    void RequestSuggest();
    void CancelSuggest();

private:
    Engine::Ref<Engine::Object> requestButton;
    Engine::Ref<Engine::Object> cancelButton;
    Engine::Ref<Engine::UI::Label> status;

    DESCRIBE(SuggestElement, (FriendsElement), (requestButton, cancelButton, status))
};

/// A header line of a board.
class TextElement : public Engine::Component, public CustomListView::SimpleCell::ICellView {
public:
    void SetText(const std::string& text);

private:
    Engine::Ref<Engine::UI::Label> title;

    DESCRIBE(TextElement, (), (title))
};

/// A separator, the social-login offer and the way to the search: rows with nothing to fill.
class LineElement : public Engine::Component, public CustomListView::SimpleCell::ICellView {
    DESCRIBE(LineElement, (), ())
};
class FbLoginElement : public Engine::Component, public CustomListView::SimpleCell::ICellView {
    DESCRIBE(FbLoginElement, (), ())
};
class FindFriendElement : public Engine::Component, public CustomListView::SimpleCell::ICellView {
    DESCRIBE(FindFriendElement, (), ())
};

class FriendsElementData : public RankingElementData<Row, FriendsElement> {};
class RequestsElementData : public RankingElementData<Row, RequestsElement> {};
class SuggestElementData : public RankingElementData<Row, SuggestElement> {};

/// A header row.
class TextElementData : public CustomListView::SimpleCellData<TextElement> {
public:
    explicit TextElementData(std::string text) : TextValue(std::move(text)) {}
    std::string TextValue;

protected:
    void Setup(TextElement* cellView) override;
};

/// A row whose view needs nothing from it.
template <class View>
class PlainElementData : public CustomListView::SimpleCellData<View> {
protected:
    void Setup(View* /*cellView*/) override {}
};
using LineElementData = PlainElementData<LineElement>;
using FbLoginElementData = PlainElementData<FbLoginElement>;
using FindFriendElementData = PlainElementData<FindFriendElement>;

using FriendsBoardBase = TopRankingListView<Row, FriendsElementData>;
using AddFriendsBoardBase = TopRankingListView<Row, SuggestElementData>;

/// Requests to answer, a line, then the player's friends. It shows the cache at once when that holds both lists,
/// and asks the server for both each time it is shown or told the lists changed; while shown, it also takes the
/// lists that the server sends unasked.
class FriendsBoard : public FriendsBoardBase {
public:
    void RequestData() override;
    void OnListFriendsResponded(const std::vector<UserRank>& users, const std::optional<UserRank>& myRank);
    void OnFriendRequestsResponded(const std::vector<UserRank>& users);
    void GetLoadedDataAndShow();

protected:
    int TopRankAmount() const override { return 0; }
    void InitListViewData() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowWhenBothKnown();

    Rows friendsInfos;
    Rows requestInfos;
    Engine::Subscription updates;
    Engine::Subscription told;
    Engine::Subscription toldRequests;

    DESCRIBE(FriendsBoard, (FriendsBoardBase), ())
};

/// Strangers to ask, under the social-login offer, and the way to the search. Strangers are asked for whenever no
/// cached suggestion is left to ask, so that asked and cancelled ones make way for new ones.
class AddFriendsBoard : public AddFriendsBoardBase {
public:
    static constexpr int STRANGERS = 8;

    void RequestData() override;
    void OnSuggestFriendsResponded(const std::vector<UserRank>& users);
    void OnSuggestCancelled(const Row& info);

protected:
    int TopRankAmount() const override { return 0; }
    void InitListViewData() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    Rows suggestInfos;
    Engine::Subscription cancels;

    DESCRIBE(AddFriendsBoard, (AddFriendsBoardBase), ())
};

/// A row's button: it acts for the player of the row `Element` and tells the row.
template <class ElementT>
class RowButton : public Engine::Component {
protected:
    Engine::Ref<ElementT> Element;

    DESCRIBE(RowButton, (), (Element))
};

/// Accepts the row's request; the row shows "Friend" once the server has the answer.
class AcceptRequestButton : public RowButton<RequestsElement> {
public:
    void OnClick();

    DESCRIBE(AcceptRequestButton, (RowButton<RequestsElement>), (OnClick))
};

/// Declines it; the row shows "Cancelled" once the server has the answer.
class CancelRequestButton : public RowButton<RequestsElement> {
public:
    void OnClick();

    DESCRIBE(CancelRequestButton, (RowButton<RequestsElement>), (OnClick))
};

/// Asks the row's stranger to be friends; the row shows "Requested" once the request is handed over.
class RequestFriendButton : public RowButton<SuggestElement> {
public:
    void OnClick();

    DESCRIBE(RequestFriendButton, (RowButton<SuggestElement>), (OnClick))
};

/// Drops the suggestion, taking back a request made to it first.
class CancelSuggestButton : public RowButton<SuggestElement> {
public:
    void OnClick();

    DESCRIBE(CancelSuggestButton, (RowButton<SuggestElement>), (OnClick))
};

void RegisterFriendsBoards();

}  // namespace Tavimo::Runtime::Leaderboard::Friends

/*
 * Drives the friends board, the add-friends board and the search popup through their real
 * templates, with both services replaced by fakes that hold back every callback. A test makes a
 * board visible, which sends its requests, then answers them by index and runs frames so the list
 * rebuilds. Rows are read in two ways: as data, turned into short strings for order and content,
 * and as shown views, for labels and buttons. The friends cache is static and outlives a board, so
 * the fixture empties it before each test, and tests that hide and show a panel rely on it.
 */
#include "social/friends/FriendsBoards.h"

#include "../../board/BoardFixture.h"
#include "engine/signals/Signals.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "net/data/UserDataManager.h"
#include "platform/Preferences.h"
#include "social/clans/ui/ClanKit.h"
#include "social/friends/FriendSearch.h"
#include "social/friends/FriendService.h"
#include "social/friends/FriendsData.h"
#include "social/leaderboard/LeaderboardService.h"
#include "social/leaderboard/LeaderboardSignals.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace Tavimo::Runtime::Leaderboard::Friends {
namespace {

using Brackwell::Runtime::Service;
using testing::ElementsAre;

/// Keeps the boards' requests; the test answers them.
class HeldBoards : public Services::DummyLeaderboardService {
public:
    // Callbacks are stored in the order of the requests, so `friends[1]` belongs to the second
    // time friends were asked for. Answering one does not remove it, and the vector's size keeps
    // counting requests.
    void GetFriends(RowsAndOwn answer) override { friends.push_back(std::move(answer)); }
    void GetFriendRequests(RowsOnly answer) override { requests.push_back(std::move(answer)); }
    void GetRandomStrangers(int amount, RowsOnly answer) override {
        strangerAmounts.push_back(amount);
        strangers.push_back(std::move(answer));
    }

    std::vector<RowsAndOwn> friends;
    std::vector<RowsOnly> requests;
    std::vector<RowsOnly> strangers;
    // Runs parallel to `strangers`: entry n is the amount asked for by request n.
    std::vector<int> strangerAmounts;
};

/// Keeps what was asked; `HandOver` reports every request as the service does once it is sent.
class HeldFriends : public Social::IFriendService {
public:
    void RequestAddFriend(int userId, Done done) override { Keep("ask " + std::to_string(userId), std::move(done)); }
    void RemoveFriend(int userId, Done done) override { Keep("remove " + std::to_string(userId), std::move(done)); }
    void ResponseFriendRequest(int userId, bool accept, Done done) override {
        Keep((accept ? "accept " : "decline ") + std::to_string(userId), std::move(done));
    }
    // The list is moved out before the loop, which leaves `pending` empty. A callback that makes
    // another request then appends to `pending` and not to the vector being walked, and its own
    // report waits for the next `HandOver`.
    void HandOver() {
        auto all = std::move(pending);
        for (auto& done : all) {
            // Requests may come without a callback; they are still listed in `asked`.
            if (done) {
                done();
            }
        }
    }

    // Grows over the whole test and is not cleared by `HandOver`, so expectations list everything
    // asked so far.
    std::vector<std::string> asked;

private:
    void Keep(std::string what, Done done) {
        asked.push_back(std::move(what));
        pending.push_back(std::move(done));
    }
    std::vector<Done> pending;
};

// Ranks count up from 0 in the order of `codes`: `Users({7, 8, 9})` gives ranks 0, 1 and 2 and the
// names "Player 7" to "Player 9". Each user gets its own profile object, so changing one leaves
// the others alone.
std::vector<UserRank> Users(std::initializer_list<int> codes, int64_t star = 10) {
    std::vector<UserRank> users;
    int rank = 0;
    for (int code : codes) {
        UserRank user;
        user.code = code;
        user.rank = rank++;
        user.level = 5;
        user.star = star;
        user.user_profile = std::make_shared<PlayerProfile>();
        user.user_profile->playerName = "Player " + std::to_string(code);
        users.push_back(user);
    }
    return users;
}

class FriendsBoardsTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Engine::UI::SetWindowSize({1080, 1920});
        // Dropped before the page is made; otherwise the board would find the previous test's
        // lists and skip the loading panel.
        FriendsDatabase::Data.reset();
        // Both fakes must be in place before the page is instantiated, because the friends board
        // sends its first request as soon as it is shown.
        Service<Services::ILeaderboardService>::Set(&boards);
        Service<Social::IFriendService>::Set(&friends);
        // The search popup shows this code as the player's own, and found rows are compared with
        // it to leave the player's own row without controls.
        Veltra::Mosswork::UserData::Data::UserDataManager::Instance().clientData.userInfo.code = OWN_CODE;
        Engine::Object& canvas = Engine::Scene::Create<Engine::UI::RectTransform>("Canvas");
        canvas.AddComponent<Engine::UI::Canvas>();
        Engine::UI::FitCanvases(Engine::UI::WindowSize());
        page = &Engine::Templates::Instantiate(std::string_view("friends-board"), &canvas);
        Frames(2);
    }
    void TearDown() override {
        // The fakes are members of this fixture, while the service slots are static. Clearing the
        // slots keeps them from pointing at destroyed objects once the test is over.
        Service<Services::ILeaderboardService>::Set(nullptr);
        Service<Social::IFriendService>::Set(nullptr);
        BoardFixture::TearDown();
    }

    CustomListView::SimpleListView& List(const char* path) const {
        return *page->Find(path)->GetComponent<CustomListView::SimpleListView>();
    }

    /// The list's rows, as "header TEXT", "line", "request CODE", "friend CODE", "suggest CODE", "login", "find".
    std::vector<std::string> Rows(const char* path) const {
        std::vector<std::string> rows;
        for (const auto& row : List(path).data) {
            // The row type is found by trying casts in turn. A row of a type not named here adds
            // nothing, so such a row shows up only as a shorter result.
            if (auto* text = dynamic_cast<TextElementData*>(row.get())) {
                rows.push_back("header " + text->TextValue);
            } else if (dynamic_cast<LineElementData*>(row.get())) {
                rows.push_back("line");
            } else if (auto* request = dynamic_cast<RequestsElementData*>(row.get())) {
                rows.push_back("request " + std::to_string(request->ParticipantInfo->Code));
            } else if (auto* friendRow = dynamic_cast<FriendsElementData*>(row.get())) {
                rows.push_back("friend " + std::to_string(friendRow->ParticipantInfo->Code));
            } else if (auto* suggest = dynamic_cast<SuggestElementData*>(row.get())) {
                rows.push_back("suggest " + std::to_string(suggest->ParticipantInfo->Code));
            } else if (dynamic_cast<FbLoginElementData*>(row.get())) {
                rows.push_back("login");
            } else if (dynamic_cast<FindFriendElementData*>(row.get())) {
                rows.push_back("find");
            }
        }
        return rows;
    }

    /// The shown view of a row of `T` for `code`.
    template <class T>
    T& View(const char* path, int code) const {
        // Looks through the list's cells and not its data, so the row must already have a view;
        // run frames after an answer before calling this. Cells with no view, another view type or
        // no bound info are passed over.
        for (const auto& cell : List(path).Cells()) {
            if (auto* view = dynamic_cast<T*>(cell.view.Get()); view && view->Info() && view->Info()->Code == code) {
                return *view;
            }
        }
        // Throwing ends the test with the code that was looked for, where a null result would
        // crash at the caller.
        throw std::runtime_error("no shown row of " + std::to_string(code));
    }

    // Asks for the state in the hierarchy, so a control under a hidden parent counts as not shown
    // even if it is active itself.
    static bool Shown(Engine::Object& row, const char* path) { return row.Find(path)->ActiveInHierarchy(); }
    static std::string Text(Engine::Object& row, const char* path) {
        return row.Find(path)->GetComponent<Engine::UI::Label>()->GetText();
    }

    // The add panel's board does not ask for strangers until its tab is opened, so tests of that
    // list call this before they answer `strangers[0]`.
    void ShowAddTab() {
        page->GetComponent<Tavimo::Runtime::Clan::TabManager>()->SelectTabIndex(1);
        Frames(2);
    }

    static constexpr int OWN_CODE = 100001;
    static constexpr const char* FRIENDS_LIST = "FriendsPanel/FriendsList";
    static constexpr const char* ADD_LIST = "AddPanel/AddList";
    HeldBoards boards;
    HeldFriends friends;
    Engine::Object* page = nullptr;
};

TEST_F(FriendsBoardsTest, TheFriendsBoardListsRequestsThenFriendsAndKeepsThemForTheNextVisit) {
    // Nothing cached: the loading panel, and the friends are asked for first, then the requests.
    EXPECT_TRUE(page->Find("FriendsPanel/FriendsLoading")->ActiveInHierarchy());
    ASSERT_EQ(boards.friends.size(), 1u);
    EXPECT_TRUE(boards.requests.empty());
    UserRank own = Users({OWN_CODE})[0];
    boards.friends[0](Users({7, 8, 9}, 5'000'000'000), own);
    // The second request is sent from within the answer to the first: `requests` was empty before
    // the friends arrived and holds one entry right after, without a frame in between.
    ASSERT_EQ(boards.requests.size(), 1u);
    boards.requests[0](Users({21, 22}));
    Frames(2);
    EXPECT_FALSE(page->Find("FriendsPanel/FriendsLoading")->ActiveInHierarchy());
    EXPECT_THAT(Rows(FRIENDS_LIST), ElementsAre("header Pending Request", "request 21", "request 22", "line",
                                                "header Your Friends", "friend 7", "friend 8", "friend 9"));
    // Star totals are whole past 32 bits.
    EXPECT_EQ(Text(View<FriendsElement>(FRIENDS_LIST, 7).GetObject(), "Stars/Value"), "5000000000");
    // The answers were also written to the preferences, which is what lets the visit below work
    // after the memory copy is dropped.
    EXPECT_FALSE(Platform::Preferences::Shared().GetString("newtonsoft_FriendsData").empty());

    // The next visit shows the stored lists at once, from a fresh read, and asks again.
    FriendsDatabase::Data.reset();
    // Hiding and showing the panel is what counts as a new visit; the board object itself stays
    // the same.
    page->Find("FriendsPanel")->SetActive(false);
    page->Find("FriendsPanel")->SetActive(true);
    Frames(2);
    EXPECT_FALSE(page->Find("FriendsPanel/FriendsLoading")->ActiveInHierarchy());
    // The same eight rows as before: two headers, two requests, one line and three friends. They
    // are there although the second visit's request has not been answered yet.
    EXPECT_EQ(Rows(FRIENDS_LIST).size(), 8u);
    EXPECT_EQ(boards.friends.size(), 2u);

    // Empty answers: both lists say so.
    boards.friends[1]({}, own);
    // Index 1 is the request of the second visit. Empty answers replace the stored lists, so the
    // old rows must go and not linger from the cache.
    boards.requests[1]({});
    Frames(2);
    EXPECT_THAT(Rows(FRIENDS_LIST), ElementsAre("header 0 Friend Requests", "line", "header 0 Friends"));
}

TEST_F(FriendsBoardsTest, WhileShownTheBoardTakesTheListsTheServerSendsUnasked) {
    boards.friends[0]({}, std::nullopt);
    boards.requests[0]({});
    Frames(2);
    // A request made meanwhile, and a strangers' answer that must not count as requests.
    Engine::Signals::Broadcast(Signals::UsersResponseSignal{{}, ScListRandomStranger::EVENT, Users({41})});
    // Strangers and friend requests arrive as the same signal type and differ only in the event
    // name. A board that ignored the name would list 41 as a request.
    Engine::Signals::Broadcast(Signals::UsersResponseSignal{{}, ScFriendRequests::EVENT, Users({21})});
    Frames(2);
    EXPECT_THAT(Rows(FRIENDS_LIST), ElementsAre("header Pending Request", "request 21", "line", "header 0 Friends"));
    // This signal carries friends only, so the request row for 21 has to survive it.
    Engine::Signals::Broadcast(
        Signals::FriendListSignal{{}, ScListFriendsSortByLevel::EVENT, Users({7}), std::nullopt});
    Frames(2);
    EXPECT_THAT(Rows(FRIENDS_LIST),
                ElementsAre("header Pending Request", "request 21", "line", "header Your Friends", "friend 7"));
}

// Clicking only sends the answer; the row changes in the service's callback. The buttons are
// therefore still visible before `HandOver` and are replaced by a status text after it.
TEST_F(FriendsBoardsTest, ARequestRowShowsItsAnswerOnceTheServerHasIt) {
    boards.friends[0]({}, std::nullopt);
    boards.requests[0](Users({21, 22}));
    Frames(2);
    Engine::Object& first = View<RequestsElement>(FRIENDS_LIST, 21).GetObject();
    Engine::Object& second = View<RequestsElement>(FRIENDS_LIST, 22).GetObject();
    // The handler is called directly, so the test does not depend on where the button lies on
    // screen.
    first.Find("Answer/Accept")->GetComponent<AcceptRequestButton>()->OnClick();
    second.Find("Answer/Decline")->GetComponent<CancelRequestButton>()->OnClick();
    EXPECT_THAT(friends.asked, ElementsAre("accept 21", "decline 22"));
    EXPECT_TRUE(Shown(first, "Answer"));
    friends.HandOver();
    Frames(1);
    EXPECT_FALSE(Shown(first, "Answer"));
    EXPECT_EQ(Text(first, "Status"), "Friend");
    EXPECT_EQ(Text(second, "Status"), "Cancelled");
}

TEST_F(FriendsBoardsTest, AnAskedSuggestionKeepsItsCancelAndStrangersRenewOnceNoneIsLeftToAsk) {
    ShowAddTab();
    // Opening the tab sent exactly one request, with the board's own amount.
    ASSERT_THAT(boards.strangerAmounts, ElementsAre(AddFriendsBoard::STRANGERS));
    boards.strangers[0](Users({31, 32}));
    Frames(2);
    EXPECT_THAT(Rows(ADD_LIST),
                ElementsAre("login", "line", "header Suggested Friends", "suggest 31", "suggest 32", "find"));

    Engine::Object& row = View<SuggestElement>(ADD_LIST, 31).GetObject();
    row.Find("Ask")->GetComponent<RequestFriendButton>()->OnClick();
    // Reports the request as sent; this is what turns the row from "Ask" to "Requested".
    friends.HandOver();
    Frames(1);
    EXPECT_FALSE(Shown(row, "Ask"));
    EXPECT_TRUE(Shown(row, "Status"));
    EXPECT_EQ(Text(row, "Status"), "Requested");
    EXPECT_TRUE(Shown(row, "Drop")) << "an asked suggestion can still be taken back";

    // One suggestion is still open: the cache serves the next visit.
    page->Find("AddPanel")->SetActive(false);
    page->Find("AddPanel")->SetActive(true);
    Frames(2);
    // The count stays at 1 because 32 has not been asked yet, so the cached suggestions are still
    // worth showing.
    EXPECT_EQ(boards.strangers.size(), 1u);

    // Asking the other leaves nothing to ask: the next visit asks for strangers, though the cache is not empty.
    View<SuggestElement>(ADD_LIST, 32).GetObject().Find("Ask")->GetComponent<RequestFriendButton>()->OnClick();
    friends.HandOver();
    page->Find("AddPanel")->SetActive(false);
    page->Find("AddPanel")->SetActive(true);
    Frames(2);
    // Both 31 and 32 are asked by now. The cache still holds two entries, so the decision to renew
    // rests on whether any can still be asked and not on whether the cache is empty.
    EXPECT_EQ(boards.strangers.size(), 2u);
}

TEST_F(FriendsBoardsTest, DroppingASuggestionRemovesItsRowAndTakesBackARequestMade) {
    ShowAddTab();
    boards.strangers[0](Users({31, 32, 33}));
    Frames(2);
    // Nothing was sent for 31, so dropping it is purely local: the row goes without waiting for
    // `HandOver`.
    View<SuggestElement>(ADD_LIST, 31).GetObject().Find("Drop")->GetComponent<CancelSuggestButton>()->OnClick();
    Frames(1);
    EXPECT_TRUE(friends.asked.empty()) << "a suggestion never asked needs no message";
    EXPECT_THAT(Rows(ADD_LIST),
                ElementsAre("login", "line", "header Suggested Friends", "suggest 32", "suggest 33", "find"));

    Engine::Object& asked = View<SuggestElement>(ADD_LIST, 32).GetObject();
    asked.Find("Ask")->GetComponent<RequestFriendButton>()->OnClick();
    friends.HandOver();
    // 32 was already reported as asked, so dropping it must also withdraw the request, seen as
    // "remove 32". That message has its own callback, hence the second `HandOver` before the rows
    // are read.
    asked.Find("Drop")->GetComponent<CancelSuggestButton>()->OnClick();
    friends.HandOver();
    Frames(1);
    EXPECT_THAT(friends.asked, ElementsAre("ask 32", "remove 32"));
    EXPECT_THAT(Rows(ADD_LIST), ElementsAre("login", "line", "header Suggested Friends", "suggest 33", "find"));
    FriendsDatabase::LoadCacheData();
    // Checks the cache apart from the rows: of 31, 32 and 33 only 33 is left, so neither dropped
    // suggestion would come back on the next visit.
    ASSERT_EQ(FriendsDatabase::SuggestInfos().size(), 1u);
    EXPECT_EQ(FriendsDatabase::SuggestInfos()[0]->Code, 33);
}

// Adds the open search popup on top of the friends page. It inherits the fakes and the own code,
// which the found rows need.
class FriendSearchTest : public FriendsBoardsTest {
protected:
    void SetUp() override {
        FriendsBoardsTest::SetUp();
        popup = Brackwell::Runtime::PopUp::GetDefault<SearchFriendPopUp>();
        // A fatal failure during set-up makes the framework skip the test body, so tests can use
        // `popup` without checking it.
        ASSERT_NE(popup, nullptr);
        Brackwell::Runtime::PopUp::Show(popup->GetGameObject());
        Frames(30);
    }

    void Search(const std::string& text) {
        popup->GetGameObject().Find("Body/Content/Search/Field")->GetComponent<Engine::UI::InputField>()->SetText(text);
        popup->SearchUser();
        Frames(1);
    }

    // Takes pairs of code and friend status. The message is built by hand and handled directly, so
    // no session or decoding is involved and it reaches the popup whatever was searched for.
    static void Answer(std::vector<std::pair<int, int>> found) {
        ScSearchUser answer;
        for (auto [code, status] : found) {
            UserFound user;
            user.code = code;
            user.friend_status = status;
            answer.users.push_back(user);
        }
        answer.OnData();
        Frames(2);
    }

    /// The found rows' controls: "ask", or the status text; "" where neither shows.
    std::vector<std::string> Controls() const {
        std::vector<std::string> shown;
        auto& list =
            *popup->GetGameObject().Find("Body/Content/Result/Found")->GetComponent<CustomListView::SimpleListView>();
        for (const auto& cell : list.Cells()) {
            auto* view = dynamic_cast<SearchFriendElement*>(cell.view.Get());
            // Cells without a found-friend view are skipped, so indexes into the result count
            // found rows and not cells.
            if (!view) {
                continue;
            }
            Engine::Object& row = view->GetObject();
            if (Shown(row, "Status/AskFound")) {
                shown.emplace_back("ask");
            } else if (Shown(row, "Status/StatusText")) {
                shown.push_back(Text(row, "Status/StatusText"));
            } else {
                shown.emplace_back("");
            }
        }
        return shown;
    }

    bool ResultShown() const { return popup->GetGameObject().Find("Body/Content/Result")->ActiveInHierarchy(); }

    SearchFriendPopUp* popup = nullptr;
};

TEST_F(FriendSearchTest, ABlankSearchDoesNothingAndATypedOneGoesAsTyped) {
    EXPECT_FALSE(ResultShown());
    Search("   ");
    EXPECT_FALSE(ResultShown());
    Search(" 100002 ");
    // The blank test only decides whether to search at all; the text itself is not trimmed, and
    // the spaces around 100002 are kept.
    EXPECT_EQ(popup->UserToSearch(), " 100002 ");
    EXPECT_TRUE(ResultShown());
    EXPECT_EQ(popup->GetGameObject().Find("Body/Content/OwnCode/Value")->GetComponent<Engine::UI::Label>()->GetText(),
              std::to_string(OWN_CODE));
}

TEST_F(FriendSearchTest, FoundRowsShowTheirStatusAndAnEmptyAnswerHidesTheList) {
    Search("1");
    // Unknown statuses read as friends; the player's own row shows nothing.
    Answer({{10004, 7}, {OWN_CODE, 0}});
    // Status 0 would normally offer "ask", as the next answer shows for 10001. The own row has
    // status 0 too, and its blank entry proves that the code is compared before the status is
    // used.
    EXPECT_THAT(Controls(), ElementsAre("Friend", ""));
    Answer({{10001, 0}, {10002, 1}, {10003, 2}});
    EXPECT_THAT(Controls(), ElementsAre("ask", "Requested", "Friend"));

    auto& list =
        *popup->GetGameObject().Find("Body/Content/Result/Found")->GetComponent<CustomListView::SimpleListView>();
    // Casting to a reference throws if the first cell holds another view, so the test fails there
    // and not on a null pointer later. The first cell is the row of 10001, the only one that can
    // still be asked.
    dynamic_cast<SearchFriendElement&>(*list.Cells()[0].view.Get())
        .GetObject()
        .Find("Status")
        ->GetComponent<FriendStatus>()
        ->Request();
    EXPECT_THAT(friends.asked, ElementsAre("ask 10001"));
    friends.HandOver();
    Frames(1);
    // The row changes on the service's report alone; no new search answer is needed.
    EXPECT_EQ(Controls()[0], "Requested");

    Answer({});
    // Reads the list's own flag, so the list itself must have been switched off and not just a
    // parent. Its old rows are dropped as well, so they cannot reappear with the next answer.
    EXPECT_FALSE(list.GetObject().ActiveSelf());
    EXPECT_TRUE(list.data.empty());
}

}  // namespace
}  // namespace Tavimo::Runtime::Leaderboard::Friends

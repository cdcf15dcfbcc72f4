/*
 * Opens the leaderboard screens from their templates and checks what they show, keep and ask for.
 * A fake service holds each callback, so a test decides when an answer arrives, for example after
 * its board was hidden or replaced. Boards keep their last answer outside the scene object, which
 * lets a reopened board show rows before the server replies. The later tests cover renaming, the
 * notification badges and the tabs of the window, which depend on stored flags and remote
 * configuration that each test sets before it creates the objects.
 */
#include "../weekly/WeeklyContestFixture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/services/Service.h"
#include "net/config/VConfigRepo.h"
#include "net/data/Database.h"
#include "social/leaderboard/ClanLeaderboard.h"
#include "social/leaderboard/ForceRename.h"
#include "social/leaderboard/LeaderboardService.h"
#include "social/leaderboard/LeaderboardWindow.h"
#include "social/leaderboard/NotifyTags.h"
#include "social/leaderboard/PlayersRank.h"

#include <gmock/gmock.h>

namespace Tavimo::Runtime::Leaderboard {
namespace {

using Services::ILeaderboardService;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

/// Holds each request's callback until the test answers it.
class HeldLeaderboardService : public ILeaderboardService {
public:
    // The amount is ignored, and callbacks are kept in request order. Boards opened again append,
    // so `back()` is the latest request and `[0]` the oldest one still held.
    void GetTopPlayers(int, RowsAndOwn answer) override { global.push_back(std::move(answer)); }
    void GetTopPlayersLocal(int, RowsAndOwn answer) override { local.push_back(std::move(answer)); }
    // These callbacks are dropped, so a caller stays without an answer; the tests here do not read
    // friends or strangers.
    void GetFriends(RowsAndOwn) override {}
    void GetFriendRequests(RowsOnly answer) override { requests.push_back(std::move(answer)); }
    void GetRandomStrangers(int, RowsOnly) override {}
    void GetTopClans(int, ClansAnswer answer) override { clans.push_back(std::move(answer)); }

    // World and country requests are held apart so that a test can answer one and leave the other
    // open.
    std::vector<RowsAndOwn> global;
    std::vector<RowsAndOwn> local;
    std::vector<RowsOnly> requests;
    std::vector<ClansAnswer> clans;
};

// `rank` counts from 0, as the boards add one when they show it. An empty clan name means the
// player has no clan. `User(7, 0, 900)` is "P7" at level 17.
UserRank User(int code, int rank, int64_t star, std::string clan = "") {
    UserRank user;
    user.code = code;
    user.rank = rank;
    user.star = star;
    user.level = 10 + code;
    user.clan_name = std::move(clan);
    user.user_profile = std::make_shared<PlayerProfile>();
    user.user_profile->playerName = "P" + std::to_string(code);
    return user;
}

Event::ClanBattle::ClanRankingData ClanRow(int code, int score, int capacity = 10) {
    return {code, 1, "Clan " + std::to_string(code), capacity, score};
}

class LeaderboardScreensTest : public WeeklyContest::WeeklyContestFixture {
protected:
    void SetUp() override {
        WeeklyContestFixture::SetUp();
        // Set before any board is opened, since boards send their request on being shown.
        Brackwell::Runtime::Service<ILeaderboardService>::Set(&service);
        canvas = &Engine::Templates::Instantiate(Engine::Json::Parse(
            R"({"name": "Canvas", "rect": {"sizeDelta": {"x": 960, "y": 1500}}, "components": [{"$type": "Canvas"}]})"));
    }

    void TearDown() override {
        // The slot is static and the fake belongs to this fixture, so it is cleared before the
        // fixture goes away.
        Brackwell::Runtime::Service<ILeaderboardService>::Set(nullptr);
        WeeklyContestFixture::TearDown();
    }

    Engine::Object& Open(std::string_view board) {
        Engine::Object& made = Engine::Templates::Instantiate(board, canvas);
        // Gives the board time to start and send its request; afterwards the matching vector of
        // the fake holds the callback.
        Frames(2);
        return made;
    }

    // Returns one string per label. `Contains` compares whole labels, so looking for "5" is not
    // satisfied by "50".
    static std::vector<std::string> Shown(Engine::Object& root) {
        std::vector<std::string> texts;
        for (const Engine::UI::Label* label : root.GetComponentsInChildren<Engine::UI::Label>()) {
            texts.push_back(label->GetText());
        }
        return texts;
    }

    // Looks at direct children only, and at their own flag. An unknown name throws, so a renamed
    // child cannot pass for a hidden one.
    static bool Active(Engine::Object& root, std::string_view child) {
        for (size_t i = 0; i < root.ChildCount(); ++i) {
            if (root.Child(i).Name() == child) {
                return root.Child(i).ActiveSelf();
            }
        }
        throw std::runtime_error("no child " + std::string(child));
    }

    // Gives only the labels inside the own row, so a match cannot come from the list beside it.
    // Without such a child the result is empty.
    static std::vector<std::string> Own(Engine::Object& board) {
        for (size_t i = 0; i < board.ChildCount(); ++i) {
            if (board.Child(i).Name() == "Own") {
                return Shown(board.Child(i));
            }
        }
        return {};
    }

    HeldLeaderboardService service;
    Engine::Object* canvas = nullptr;
};

TEST_F(LeaderboardScreensTest, APlayersBoardShowsTheServersRowsAndTheOwnRowWithItsRankPlusOne) {
    Engine::Object& board = Open("players-rank-board");
    ASSERT_EQ(service.global.size(), 1u);
    EXPECT_TRUE(Active(board, "Loading"));
    EXPECT_FALSE(Active(board, "Own")) << "before any data the own row keeps its look";

    // The own rank 41 must appear as 42. The own total is 4294967296 + 5 = 4294967301, whose low
    // 32 bits are 5.
    service.global[0]({User(7, 0, 900, "Bees"), User(8, 1, 800), User(9, 2, 700)},
                      User(PLAYER, 41, (int64_t{1} << 32) + 5));
    Frames(2);
    EXPECT_FALSE(Active(board, "Loading"));
    ASSERT_TRUE(Active(board, "Own"));
    // Place 42, and of a total above 32 bits only its low 32 bits.
    EXPECT_THAT(Own(board), Contains("42"));
    EXPECT_THAT(Own(board), Contains("5"));
    const std::vector<std::string> shown = Shown(board);
    EXPECT_THAT(shown, Contains("Bees"));
    // Players 8 and 9 were given no clan, so their rows show the placeholder text.
    EXPECT_THAT(shown, Contains(PlayersRank::PlayersRankRankingElement::NO_CLAN));
    EXPECT_THAT(shown, Contains("800"));
    const auto* rank = board.GetComponentInChildren<PlayersRank::PlayersRankBoard>();
    ASSERT_TRUE(rank->RankingInfos().has_value());
    // Three rows and not four: the own row is held apart from the list.
    EXPECT_EQ(rank->RankingInfos()->size(), 3u);
}

TEST_F(LeaderboardScreensTest, ABoardOpenedAgainShowsItsKeptRowsAtOnceAndAnAnswerWithoutTheOwnRowChangesNothing) {
    Engine::Scene::Destroy(Open("players-rank-board"));
    // Forgets the request of the board just destroyed, so that index 0 below is the request of the
    // next board.
    service.global.clear();
    Frames(1);
    {
        Engine::Object& board = Open("players-rank-board");
        service.global[0]({User(7, 0, 900)}, User(PLAYER, 3, 10));
        Frames(2);
        // Destroying the board shows that the rows read afterwards come from the kept data and not
        // from a living object.
        Engine::Scene::Destroy(board);
        Frames(1);
    }
    Engine::Object& again = Open("players-rank-board");
    EXPECT_FALSE(Active(again, "Loading"));
    EXPECT_THAT(Shown(again), Contains("900"));
    // Without an own row the whole answer is rejected, its list included: the label "900" and code
    // 7 stay, and code 1 is not taken over.
    service.global.back()({User(1, 0, 5)}, std::nullopt);
    Frames(2);
    EXPECT_THAT(Shown(again), Contains("900"));
    EXPECT_EQ(PlayersRank::PlayersRankingGetGlobalData().GetData()->ParticipantInfos.front().Code, 7);
}

TEST_F(LeaderboardScreensTest, AWorldAnswerThatComesAfterTheCountryTabOpenedIsKeptAsTheWorldsOnly) {
    Engine::Object& world = Open("players-rank-board");
    // The world board is hidden while its request is still open, so its answer arrives when only
    // the country board is on screen.
    world.SetActive(false);
    Engine::Object& country = Open("players-rank-local-board");
    ASSERT_EQ(service.global.size(), 1u);
    ASSERT_EQ(service.local.size(), 1u);
    service.global[0]({User(7, 0, 900)}, User(PLAYER, 3, 10));
    Frames(2);
    // Null means nothing was stored for the country. The late world answer went to the world's
    // data alone, though the country board was the visible one.
    EXPECT_EQ(PlayersRank::PlayersRankingGetLocalData().GetData(), nullptr);
    EXPECT_THAT(Shown(country), Not(Contains("900")));
    EXPECT_EQ(PlayersRank::PlayersRankingGetGlobalData().GetData()->ParticipantInfos.size(), 1u);
}

TEST_F(LeaderboardScreensTest, TheClanBoardSortsByScoreAndHoldsTheOwnClanAboveTheList) {
    Engine::Object& board = Open("clan-leaderboard-board");
    EXPECT_TRUE(Active(board, "NoClan"));
    ASSERT_EQ(service.clans.size(), 1u);
    // Clan 2 has the highest score and would be first by position, so the 4 expected below can
    // only come from the rank passed with the answer.
    service.clans[0]({ClanRow(1, 5), ClanRow(2, 50, 37), ClanRow(3, 20)}, ClanRow(2, 50, 37), 4);
    Frames(2);
    EXPECT_FALSE(Active(board, "NoClan"));
    ASSERT_TRUE(Active(board, "Own"));
    EXPECT_THAT(Own(board), Contains("4")) << "the own clan shows the server's rank";
    EXPECT_THAT(Own(board), Contains("37/50"));
    const auto* clans = board.GetComponentInChildren<Clan::ClanLeaderboardGlobal>();
    std::vector<int> order;
    for (const auto& row : *clans->RankingInfos()) {
        order.push_back(row.Code);
    }
    // The scores 5, 50 and 20 arrive for clans 1, 2 and 3; sorted from high to low they give 2, 3,
    // 1.
    EXPECT_THAT(order, ElementsAre(2, 3, 1));
    EXPECT_FALSE(Active(board, "ScrollTop")) << "five rows or fewer need no quick scroll";

    std::vector<Event::ClanBattle::ClanRankingData> many;
    // Six rows is the smallest list above the limit of five, so the quick scroll has to appear.
    for (int code = 1; code <= 6; ++code) {
        many.push_back(ClanRow(code, code));
    }
    // Showing the board again sends a new request, which is the one `back()` answers.
    board.SetActive(false);
    board.SetActive(true);
    service.clans.back()(many, std::nullopt, 0);
    Frames(2);
    EXPECT_TRUE(Active(board, "ScrollTop"));
    // The second answer has no own clan, so the board must go back to its "NoClan" state and not
    // keep the earlier own row.
    EXPECT_TRUE(Active(board, "NoClan"));
    EXPECT_FALSE(Active(board, "Own"));
}

TEST_F(LeaderboardScreensTest, ARenameTakesTheFirstFifteenCharactersAndNeverABlankName) {
    // The limit counts characters and not bytes. In UTF-8 the accented name takes 20 bytes for its
    // 15 characters and the Chinese one 45, so a cut at 15 bytes would give shorter names or split
    // a character. Blank input gives an empty name.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"   ", ""},
        {"", ""},
        {"Honeycomb Hero", "Honeycomb Hero"},
        {"Twenty characters!!!", "Twenty characte"},
        {"Ünïcödé ñames are fine", "Ünïcödé ñames a"},
        {"这是一个很长很长很长很长的名字啊", "这是一个很长很长很长很长的名字"}};
    for (const auto& [typed, kept] : cases) {
        EXPECT_EQ(ForceRenameSaveButton::NameOf(typed), kept) << typed;
    }
}

TEST_F(LeaderboardScreensTest, APlayerWhoChoseANameElsewhereIsNotAskedAgain) {
    PlayerProfile profile = Database::Profile();
    profile.playerName = "Chosen";
    Database::SetProfile(profile);
    // The profile's name differs from the account's display name, which is taken as proof of an
    // earlier choice, so the check itself sets the renamed flag.
    UserDataManager::Instance().clientData.userInfo.displayName = "Player_1";
    CheckRename::CheckForceRename();
    EXPECT_TRUE(Database::HasRenamed());

    // The flag set above has to be cleared first. Then both ways of still having the default name
    // are tried: a profile name equal to the display name, and an empty one.
    Database::SetHasRenamed(false);
    profile.playerName = "Player_1";
    Database::SetProfile(profile);
    EXPECT_TRUE(CheckRename::HasDefaultName());
    profile.playerName = std::string();
    Database::SetProfile(profile);
    EXPECT_TRUE(CheckRename::HasDefaultName());
}

TEST_F(LeaderboardScreensTest, TheWeeklyBadgeWithoutAGroupIsCheckedAtOnceAndAsksNothing) {
    Veltra::VeltraCore::Scripts::RemoteConfig::ConfigResponse reply;
    // The badge is switched on in the configuration, so its silence below is due to the group
    // without codes and not to a disabled feature.
    reply.configs = boost::json::object{{"isShowWcNotify", true}};
    Veltra::VeltraCore::Scripts::RemoteConfig::VConfigRepo::Save(std::move(reply));
    // A claim or a continue leaves the group without codes.
    WeeklyInitLevelData claimed;
    Database::SetWeeklyEventInitData(claimed);
    auto& holder = Engine::Scene::Create("Holder", canvas).AddComponent<NotifyTag::WeeklyContestNotifyTag>();
    Frames(2);
    // This condition is a new object that nobody has checked, yet it reads as checked. The state
    // is therefore shared between conditions and not held by the tag's own instance.
    NotifyTag::WeeklyContestNotifyCondition condition;
    EXPECT_TRUE(condition.IsChecked());
    EXPECT_FALSE(condition.IsNotify());
    EXPECT_EQ(Sent("cs_weekly_contest_rank"), 0);
    (void)holder;
}

TEST_F(LeaderboardScreensTest, TheFriendsBadgeCountsTheRequestsAndKeepsTheAnswer) {
    NotifyTag::FriendNotifyCondition stored;
    // Clears the shared checked state before the tab exists; with it set, the tag would send no
    // request.
    stored.SetIsChecked(false);
    Engine::Object& tab = Engine::Templates::Instantiate(Engine::Json::Parse(R"({"name": "Tab",
        "components": [{"$type": "FriendsNotifyTag", "tagEntity": "Badge", "showNotifyText": true}],
        "children": [{"name": "Badge", "template": "badge",
                      "components": [{"$type": "NotifyTagEntity", "notifyText": "Badge/Count"}]}]})"),
                                                         canvas);
    Frames(2);
    ASSERT_EQ(service.requests.size(), 1u);
    // The badge stays hidden while the answer is open, and the three users in that answer then
    // become its count.
    EXPECT_FALSE(tab.Child(0).ActiveSelf());
    service.requests[0]({User(1, 0, 0), User(2, 0, 0), User(3, 0, 0)});
    Frames(2);
    EXPECT_TRUE(tab.Child(0).ActiveSelf());
    EXPECT_THAT(Shown(tab), Contains("3"));
    // Enabling the tag again runs its check a second time, now with an answer already kept.
    tab.SetActive(false);
    tab.SetActive(true);
    Frames(2);
    EXPECT_EQ(service.requests.size(), 1u) << "a kept answer needs no new request";
    EXPECT_TRUE(tab.Child(0).ActiveSelf());
}

TEST_F(LeaderboardScreensTest, OpeningTheWindowEndsTheHandWhicheverTabComesFirst) {
    Veltra::VeltraCore::Scripts::RemoteConfig::ConfigResponse reply;
    reply.configs = boost::json::object{{"enableWeeklyContest", false}};
    Veltra::VeltraCore::Scripts::RemoteConfig::VConfigRepo::Save(std::move(reply));
    // Makes sure the flag starts out false; otherwise the check after opening would prove nothing.
    ASSERT_FALSE(Database::TutorialData().isCompleteLeaderboardTutorial);
    Engine::Object& window = Open("leaderboard");
    EXPECT_TRUE(Database::TutorialData().isCompleteLeaderboardTutorial);
    // The first tab opens its board and asks for its rows; a tab whose gate is shut cannot be tapped.
    EXPECT_EQ(service.global.size(), 1u);
    // Starts as true so that the test also fails if the window has no tab named "WeeklyTab". The
    // loop covers every tab button because the tab is known by name and not by position.
    bool weeklyOpen = true;
    for (const auto* tab : window.GetComponentsInChildren<CustomTab::TabButton>()) {
        if (tab->GetObject().Name() == "WeeklyTab") {
            weeklyOpen = tab->Button()->Interactable();
        }
    }
    EXPECT_FALSE(weeklyOpen);
}

}  // namespace
}  // namespace Tavimo::Runtime::Leaderboard

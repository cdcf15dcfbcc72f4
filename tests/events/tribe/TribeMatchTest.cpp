/*
 * Plays a tribe battle match frame by frame against a fake server and checks the clock, the order
 * of levels, the outcome and the coins paid. The fixture registers the fake as the service, builds
 * the in-game template and finds the level manager and timer in it. StartMatch then sets the time
 * left, sets up the two players and loads the first level. From there a test steps frames and
 * broadcasts outcome signals, and reads the results from the timer, the fake's counters, the input
 * blocker and the player's stored coins.
 */
#include "board/BoardFixture.h"
#include "board/level/SavedLevelValidator.h"
#include "events/tribe/ITribeBattleService.h"
#include "events/tribe/TribeBattleRewardConfig.h"
#include "events/tribe/match/TribeBattleTimer.h"
#include "events/tribe/match/TribeLevelManager.h"
#include "events/tribe/match/TribeMatchResultPopUp.h"
#include "framework/services/Service.h"
#include "framework/widgets/InputBlockers.h"
#include "net/data/Database.h"
#include "platform/Preferences.h"

#include <gmock/gmock.h>

namespace Tavimo::Runtime::Event::TribeBattle {
namespace {

using namespace Service;
using namespace TribeBattle::Signals;

/// A server that answers the clock at once with what the test says and counts what the match tells it.
class FakeTribeService : public DummyTribeBattleService {
public:
    // Replies inside the request itself, so no frame passes between asking for the time and
    // knowing it. Both figures are milliseconds.
    void GetMatchRemainTime(Reply<int64_t, int64_t> onData) override { onData(remainMs, 180000); }
    void CommitClientTimeOut() override { ++timeOutReports; }
    void CompleteLevel() override { ++completed; }
    void ClearHex(int score) override { clears.push_back(score); }
    void QuitMatch() override { ++quits; }

    // Milliseconds left in the match; it must be set before the match asks for it, as StartMatch
    // does.
    int64_t remainMs = 0;
    int timeOutReports = 0;
    int completed = 0;
    int quits = 0;
    std::vector<int> clears;
};

class TribeMatchTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // Registered before the template is built, so that components which ask for the service as
        // they start reach the fake.
        Brackwell::Runtime::Service<ITribeBattleService>::Set(&server);
        Engine::Templates::Instantiate(std::string_view("TribeBattleInGame"));
        Frames(2);
        manager = TribeLevelManager::Current();
        // A fatal failure in SetUp keeps the test body from running, so the tests use `manager`
        // and `timer` without checking them again.
        ASSERT_NE(manager, nullptr);
        timer = Engine::Scene::Find<TribeBattleTimer>();
        ASSERT_NE(timer, nullptr);
    }

    void TearDown() override {
        // `server` is a member of this fixture and dies with it, so the pointer must not stay
        // registered for the next test.
        Brackwell::Runtime::Service<ITribeBattleService>::Set(nullptr);
        BoardFixture::TearDown();
    }

    void StartMatch(int64_t remainMs) {
        // Set first, because the fake answers with this value as soon as it is asked.
        server.remainMs = remainMs;
        TribeBattleMatchSignal match;
        match.my_data.name = "Me";
        match.opponent_data.name = "Them";
        match.opponent_data.num_win = 4;
        manager->SetupMatch(match);
        // ASSERT leaves only this helper, not the calling test, which goes on after a failed load
        // with the failure recorded.
        ASSERT_TRUE(manager->LoadNextLevel());
    }

    // The cast cuts off the fraction and the extra frame makes up for it, so at least the asked
    // time passes. Several calls in a row each add their own extra frame.
    static void FramesFor(float seconds) { Frames(static_cast<int>(seconds / FRAME) + 1); }

    // Without a blocker the count is -100, which no real count of held blocks resembles. A check
    // for one block more then fails too, as -100 is not -99.
    static int Blocks() { return UI::BlockUI::Instance() ? UI::BlockUI::Instance()->BlockCount() : -100; }

    FakeTribeService server;
    TribeLevelManager* manager = nullptr;
    TribeBattleTimer* timer = nullptr;
};

// These are static rules that need no scene, so the test runs without the fixture.
TEST(TribeMatchRules, ClockTextsRewardsAndTheResultThatDecidesThem) {
    EXPECT_EQ(TribeBattleTimer::ParseSeconds(65), "01:05");
    EXPECT_EQ(TribeBattleTimer::ParseSeconds(0), "00:00");
    // Minutes are not folded into hours: 3600 seconds are 60 full minutes.
    EXPECT_EQ(TribeBattleTimer::ParseSeconds(3600), "60:00");
    EXPECT_EQ(TribeBattleTimer::SecondsOf(125000, 180000), 125);
    // The time left is capped by the total: 500000 ms of 180000 ms gives 180 seconds, not 500.
    EXPECT_EQ(TribeBattleTimer::SecondsOf(500000, 180000), 180);

    // The result is the score difference, so its sign decides: above zero wins, zero is a draw,
    // below zero loses. A player with no points gets -1 whatever the opponent has, which is why 0
    // to 15 is not -15 and 0 to 0 is no draw.
    EXPECT_EQ(TribeMatchResultPopUp::ResultOf(30, 20), 10);
    EXPECT_EQ(TribeMatchResultPopUp::ResultOf(20, 20), 0);
    EXPECT_EQ(TribeMatchResultPopUp::ResultOf(0, 0), -1) << "a player without points loses";
    EXPECT_EQ(TribeMatchResultPopUp::ResultOf(0, 15), -1);

    // Three whole, non-negative numbers are needed; spaces are allowed and a fourth number is
    // ignored. One bad, empty or absent entry drops the entire text in favour of 50, 25, 25, so
    // "5,-1,2" does not keep its 5.
    const std::pair<const char*, std::array<int, 3>> coins[] = {
        {"50,25,25", {50, 25, 25}}, {"70, 30, 10", {70, 30, 10}}, {"1,2,3,4", {1, 2, 3}},   {"50,25", {50, 25, 25}},
        {"", {50, 25, 25}},         {"a,b,c", {50, 25, 25}},      {"5,-1,2", {50, 25, 25}}, {"5,,2", {50, 25, 25}},
    };
    for (const auto& [text, expected] : coins) {
        EXPECT_EQ(TribeMatchReward::ParseCoins(text), expected) << text;
    }
    EXPECT_EQ(TribeMatchReward::GetDrumReward(1), 2);
    EXPECT_EQ(TribeMatchReward::GetDrumReward(0), 1);
    EXPECT_EQ(TribeMatchReward::GetDrumReward(-1), 0);
}

TEST_F(TribeMatchTest, LevelsRunInTurnAndALossReplaysTheLevelLastBegun) {
    StartMatch(120000);
    ASSERT_GE(manager->MaxLevel(), 3);
    const int last = manager->MaxLevel();
    EXPECT_EQ(manager->TrueLevel(), 1);
    EXPECT_EQ(manager->CurrentLevelName(), "1");
    // StartMatch has already begun level 1, so the loop starts at 2 and leaves `last` as the level
    // last begun.
    for (int begun = 2; begun <= last; ++begun) {
        ASSERT_TRUE(manager->LoadNextLevel());
    }
    EXPECT_EQ(manager->NextLevelIndex(), 1) << "after the last level the first comes again";
    ASSERT_TRUE(manager->ReloadLevel());
    // The next index already points at level 1 here, so comparing with a fresh copy of `last`
    // shows that the replay goes by the level begun, not by the next one.
    EXPECT_EQ(manager->CurrentLevel()->totalHexRequired, LoadLevelTribeBattle().Load(last)->totalHexRequired);
    EXPECT_EQ(manager->TrueLevel(), last) << "a replay is no new level";
    ASSERT_TRUE(manager->LoadNextLevel());
    // The name counts on while the index wraps: with 3 levels, the fourth one begun loads level 1
    // but is called "4".
    EXPECT_EQ(manager->CurrentLevelName(), std::to_string(last + 1));
}

TEST_F(TribeMatchTest, AMatchNeverTouchesThePlayersStoredLevel) {
    auto& store = Platform::Preferences::Shared();
    // The key under which the player's ordinary level is stored; a match that saved there would
    // overwrite the text set below.
    const std::string key = LevelManager::PrefixLevel() + std::to_string(Database::Level());
    store.SetString(key, "the player's own level");
    LevelCacheSupervisor::SetHasSave(true);
    StartMatch(120000);
    manager->Save();
    manager->Clear();
    Engine::Scene::BroadcastPause(true);
    // The flush comes after the save, the clear and the pause, so that a write still waiting would
    // show in the read that follows.
    LevelManager::FlushStore();
    EXPECT_EQ(store.GetString(key), "the player's own level");
    EXPECT_TRUE(LevelCacheSupervisor::HasSave()) << "the flag of the player's own level stays";
}

TEST_F(TribeMatchTest, TheClockRunsOutReportsTwiceAndWithoutAnAnswerLetsThePlayerGo) {
    StartMatch(2000);
    const int before = Blocks();
    // 5.2 seconds of frames for a match with 2 seconds left. The clock has stopped by then, but
    // the first report is not due yet.
    FramesFor(3 + 2.2f);
    EXPECT_FALSE(timer->Counting());
    EXPECT_EQ(Blocks(), before + 1) << "the time-up banner holds input";
    FramesFor(TribeBattleTimer::FIRST_REPORT_SECONDS);
    EXPECT_EQ(server.timeOutReports, 1);
    // Both report times count from the same moment, so only their difference is still to pass.
    FramesFor(TribeBattleTimer::SECOND_REPORT_SECONDS - TribeBattleTimer::FIRST_REPORT_SECONDS);
    EXPECT_EQ(server.timeOutReports, 2);
    EXPECT_EQ(Blocks(), before + 1);
    FramesFor(TribeBattleTimer::NO_ANSWER_SECONDS);
    EXPECT_EQ(Blocks(), before) << "no answer will come: input is free";
    EXPECT_EQ(server.timeOutReports, 2);
    // Giving up the wait frees the input but decides no winner.
    EXPECT_FALSE(timer->Settled());
}

TEST_F(TribeMatchTest, TheFirstOutcomeSettlesTheMatchAndPaysItsCoinsOnce) {
    StartMatch(2000);
    // 6.2 seconds lie after the local time-up and before the first report, the gap in which the
    // server's answer should cancel both reports.
    FramesFor(3 + 2.2f + 1);
    EXPECT_EQ(server.timeOutReports, 0);
    const int coins = Database::Coin();
    Engine::Signals::Broadcast(TimeOutSignal{.playerScore = 30, .opponentScore = 20});
    Engine::Signals::Broadcast(TimeOutSignal{.playerScore = 30, .opponentScore = 20});
    // A different kind of outcome after the first must change nothing either, although it would
    // also be a win.
    Engine::Signals::Broadcast(TribeOpponentQuitMatchSignal{});
    FramesFor(12);
    // 30 to 20 is a win, which pays the first of the default amounts, 50. Paying for each of the
    // three signals would give 150.
    EXPECT_EQ(Database::Coin(), coins + 50) << "paid once, for the first outcome";
    EXPECT_EQ(server.timeOutReports, 0) << "an answer before the first report stops both";
    EXPECT_TRUE(timer->Settled());
}

TEST_F(TribeMatchTest, ATimeOutBeforeTheLocalTimeUpStopsTheClockAndTakesNoBlockItNeverHeld) {
    StartMatch(120000);
    FramesFor(4);
    ASSERT_TRUE(timer->Counting());
    // No time-up banner is up yet, so the match holds no block of its own. Releasing one anyway
    // would bring the count below this value.
    const int before = Blocks();
    const int coins = Database::Coin();
    Engine::Signals::Broadcast(TimeOutSignal{.playerScore = 0, .opponentScore = 0});
    FramesFor(3);
    EXPECT_FALSE(timer->Counting());
    EXPECT_EQ(Blocks(), before);
    EXPECT_EQ(Database::Coin(), coins + 25) << "0 to 0 is a loss";
    // With the 7 seconds already played this goes well past the 120 seconds of the match, so a
    // clock still running would have reached its reports.
    FramesFor(130);
    EXPECT_EQ(server.timeOutReports, 0) << "the stopped clock never runs out";
}

TEST_F(TribeMatchTest, AnOpponentWhoQuitsEndsTheMatchAsAWinAndTheLevelsStopThere) {
    StartMatch(45000);
    FramesFor(4);
    Engine::Signals::Broadcast(TribeOpponentQuitMatchSignal{});
    EXPECT_TRUE(manager->IsMatchEnd());
    // Read after the signal on purpose: the match ends at once, but the coins come only during the
    // ending that the next frames play.
    const int coins = Database::Coin();
    FramesFor(TribeBattleTimer::ENDING_SECONDS + 3);
    EXPECT_EQ(Database::Coin(), coins + 50);
    EXPECT_TRUE(timer->Settled());
}

}  // namespace
}  // namespace Tavimo::Runtime::Event::TribeBattle

namespace Tavimo::Runtime::Event::TribeBattle {
namespace {

TEST_F(TribeMatchTest, TheResultNamesTheWinnerUnderTheWinnersOwnFrame) {
    StartMatch(2000);
    FramesFor(3 + 2.2f + 1);
    Engine::Signals::Broadcast(TimeOutSignal{.playerScore = 30, .opponentScore = 20});
    FramesFor(4);
    auto* popup = Engine::Scene::Find<TribeMatchResultPopUp>();
    ASSERT_NE(popup, nullptr);
    // Gives the horizontal position of a child of the popup, with 0 as the middle: the player's
    // side is negative, the opponent's positive. The path must exist, since the result of Find is
    // used unchecked.
    const auto x = [&](std::string_view path) { return popup->GetObject().Find(path)->GetTransform().Position().x; };
    EXPECT_LT(x("Body/Content/PlayerBg/Frame"), 0) << "the player's frame is on the left";
    EXPECT_NEAR(x("Body/Content/Result"), x("Body/Content/PlayerBg/Frame"), 1.0f);
    // The opponent's win, 0 to 15, names the opponent's frame on the right.
    popup->Setup(0, 15);
    // The same popup is set up a second time, so it gets the same four seconds as before to come
    // to rest before positions are read.
    FramesFor(4);
    EXPECT_GT(x("Body/Content/FoeBg/Frame"), 0);
    EXPECT_NEAR(x("Body/Content/Result"), x("Body/Content/FoeBg/Frame"), 1.0f);
}

}  // namespace
}  // namespace Tavimo::Runtime::Event::TribeBattle

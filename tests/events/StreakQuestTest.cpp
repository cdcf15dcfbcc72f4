/*
 * Drives the streak quest from its saved record up to its popup. The first group works on the
 * controller: a quest is started with a list of codes, finished, and offered again by a later
 * fetch once its wait is over, while win, loss, revive and retry notices move the streak. The
 * second group writes stages into the same record, opens the popup on it and hands in the
 * participants' rows, then checks what the popup saved and paid. Both groups move the clock by
 * hand to reach the time limits.
 */
#include "../rewards/RewardsFixture.h"
#include "board/level/BoardSignals.h"
#include "engine/scene/Scene.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "events/quest/EventStreakQuestPopUp.h"
#include "events/quest/QuestData.h"
#include "events/quest/StreakQuestCounter.h"
#include "events/quest/StreakQuestDataController.h"
#include "framework/popups/PopUp.h"
#include "net/data/Database.h"
#include "session/revive/ReviveController.h"
#include "session/winlose/WinLoseManager.h"
#include "social/weekly/WeeklyContestMessages.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace Tavimo::Runtime::StreakQuest {
namespace {

using Controller = StreakQuestDataController;

class StreakQuestTest : public RewardsFixture {
protected:
    // Gives the players the codes 1000, 1001 and so on in list order, the same run that Codes()
    // yields, so rows and saved codes can be matched.
    static PlayerInfos Participants(int count) {
        PlayerInfos infos(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            infos[static_cast<size_t>(i)].userCode = 1000 + i;
        }
        return infos;
    }
    static std::vector<int> Codes(int count) {
        std::vector<int> codes(static_cast<size_t>(count));
        std::iota(codes.begin(), codes.end(), 1000);
        return codes;
    }
    /// The level scene's counter, started.
    static void PlaceCounter() {
        // The counter has to exist and have run a frame before a test raises level notices, since
        // the streak changes through it.
        Engine::Scene::Create("Streak Quest").AddComponent<StreakQuestCounter>();
        Frames(1);
    }
};

// The milestone here is 8:00. At 6:59 it is 61 minutes off, so the quest waits 30 minutes, until
// 7:29; at 7:00 it is exactly 60 minutes off, so the quest is blocked until 8:00. Finishing at
// 8:00 sharp counts as zero minutes away and blocks as well, while one second later the ordinary
// half hour applies again.
TEST_F(StreakQuestTest, AFinishedQuestWaitsHalfAnHourOrForTheMilestoneWhenItIsAnHourAwayOrLess) {
    struct Case {
        Platform::DateTime finished;
        StreakQuestState state;
        Platform::DateTime startAgain;
    };
    const std::vector<Case> cases = {
        {At(6, 59), StreakQuestState::WAIT, At(7, 29)},
        {At(7, 0), StreakQuestState::BLOCK, At(8, 0)},
        {At(8, 0), StreakQuestState::BLOCK, At(8, 0)},
        {At(8, 0, 1), StreakQuestState::WAIT, At(8, 30, 1)},
        {At(23, 50), StreakQuestState::WAIT, Platform::DateTime(2026, 3, 3, 0, 20)},
    };
    for (const Case& c : cases) {
        SetClock(c.finished);
        Controller::StartQuest(Codes(99));
        Controller::FinishQuest();
        StreakQuestGameData data = Controller::Data();
        EXPECT_EQ(data.eventState, c.state) << c.finished.ToIso();
        EXPECT_EQ(data.timeStartAgain.ToDateTime(), c.startAgain) << c.finished.ToIso();
        EXPECT_EQ(data.participantCodes, std::vector<int>{});
        // Finishing also clears the participants and sets the background back to 0; starting a
        // quest sets it to 1.
        EXPECT_EQ(Database::BackgroundID(), 0);
    }
    // After the day's milestone the search rolls over to 8:00 on the next day.
    EXPECT_EQ(StreakQuestGameData::NextDailyMilestone(At(23, 0)), Platform::DateTime(2026, 3, 3, 8, 0));
}

// The update counter shows which calls notify listeners: the fetch that changes the state, the
// start and the finish do, while a fetch that leaves the state as it was adds nothing. That is why
// the count goes 1, 2, 3, 4 over six calls.
TEST_F(StreakQuestTest, FetchingOffersTheStartOnceTheStartTimeHasPassedAndLeavesARunningQuestAlone) {
    int updates = 0;
    Engine::Object& listener = Engine::Scene::Create("Listener");
    Controller::OnUpdateData.Subscribe(listener, [&updates] { ++updates; });

    // A new record starts at year 1.
    Controller::FetchData();
    EXPECT_EQ(Controller::Data().eventState, StreakQuestState::START);
    EXPECT_EQ(updates, 1);

    SetClock(At(12, 0));
    Controller::StartQuest(Codes(99));
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(Database::BackgroundID(), 1);
    EXPECT_EQ(Controller::Data().endEventTime.ToDateTime(), Platform::DateTime(2026, 3, 3, 12, 0));
    // Skip() takes minutes, so this is three days, well past the end time of 24 hours after the
    // start. Fetching still does not finish the quest; that takes an explicit FinishQuest().
    Skip(3 * 24 * 60);
    Controller::FetchData();
    EXPECT_EQ(Controller::Data().eventState, StreakQuestState::INPROGRESS);

    Controller::FinishQuest();
    EXPECT_EQ(updates, 3);
    Skip(30);
    Controller::FetchData();
    EXPECT_EQ(Controller::Data().eventState, StreakQuestState::WAIT) << "at the start time exactly it still waits";
    // One second more. The start time must be strictly in the past before the quest is offered
    // again.
    Skip(1.0 / 60);
    Controller::FetchData();
    EXPECT_EQ(Controller::Data().eventState, StreakQuestState::START);
    EXPECT_EQ(updates, 4);

    // A state value outside the enum makes the fetch throw instead of being treated as one of the
    // known states.
    StreakQuestGameData broken = Controller::Data();
    broken.eventState = static_cast<StreakQuestState>(7);
    Database::SetCliffAdventure(broken);
    EXPECT_THROW(Controller::FetchData(), std::out_of_range);
}

// A loss is booked at once and given back if the player goes on, so the streak may dip to -1 for a
// while. From 0 the steps are: loss -1, revive 0, two wins 2, loss 1, more moves 2, loss 1, retry
// 0.
TEST_F(StreakQuestTest, TheLevelsNoticesCountTheStreakUpToSevenAndASecondChanceTakesTheLossBack) {
    Controller::StartQuest(Codes(99));
    PlaceCounter();

    WinLoseManager::OnLose();
    EXPECT_EQ(Controller::Data().streak, -1) << "a loss at 0";
    UI::ReviveController::OnRevive(true);
    EXPECT_EQ(Controller::Data().streak, 0);
    WinLoseManager::OnWin();
    WinLoseManager::OnWin();
    WinLoseManager::OnLose();
    UI::ReviveController::OnMoreMoves(false);
    EXPECT_EQ(Controller::Data().streak, 2);
    WinLoseManager::OnLose();
    Engine::Signals::Broadcast(RetrySignal{});
    EXPECT_EQ(Controller::Data().streak, 0) << "a loss then a retry costs two";

    // Eight wins from 0 would make 8, but the streak stops at 7. There, neither a loss nor a retry
    // lowers it.
    for (int i = 0; i < 8; ++i) {
        WinLoseManager::OnWin();
    }
    EXPECT_EQ(Controller::Data().streak, 7);
    WinLoseManager::OnLose();
    Engine::Signals::Broadcast(RetrySignal{});
    EXPECT_EQ(Controller::Data().streak, 7) << "the last stage holds";
}

TEST_F(StreakQuestTest, ANewQuestStartsFromStageZeroWhateverTheLastOneLeftBehind) {
    Controller::StartQuest(Codes(99));
    Controller::AddStreak();
    Controller::AddStreak();
    Controller::SetRecentStreak(2);
    // The popup was catching up when the quest ran out: its stage write came after the finish.
    Controller::FinishQuest();
    // This late write lands in a record that is already finished, so StartQuest() has to reset
    // both stage fields itself and cannot rely on what FinishQuest() left.
    Controller::SetRecentStreak(3);
    Skip(31);
    Controller::FetchData();
    ASSERT_EQ(Controller::Data().eventState, StreakQuestState::START);

    Controller::StartQuest(Codes(99));
    const StreakQuestGameData data = Controller::Data();
    EXPECT_EQ(data.streak, 0);
    EXPECT_EQ(data.recentStreak, 0);
    EXPECT_EQ(data.participantCodes, Codes(99));
}

// The range's upper end is exclusive: {40, 41} can only draw 40, so 99 players split into 40 who
// go on and 59 who fail. That makes a random cut exact enough to test.
TEST_F(StreakQuestTest, AStageCutKeepsADrawnNumberAndSavesTheirCodes) {
    Controller::StartQuest(Codes(99));
    std::vector<PlayerRange> table(8, PlayerRange{40, 41});
    table[2] = PlayerRange{120, 130};

    const StageCut cut = CutStage(table, 1, Participants(99));
    ASSERT_EQ(cut.goOn.size(), 40u);
    EXPECT_EQ(cut.failed.size(), 59u);
    std::vector<int> kept;
    for (const PlayerInfo& info : cut.goOn) {
        kept.push_back(info.userCode);
        for (const PlayerInfo& fallen : cut.failed) {
            EXPECT_NE(fallen.userCode, info.userCode);
        }
    }
    // The saved codes must be those of the players who go on, in the same order.
    EXPECT_EQ(Controller::Data().participantCodes, kept);

    const StageCut all = CutStage(table, 2, cut.goOn);
    EXPECT_EQ(all.goOn.size(), 40u) << "a minimum above the count lets everybody on";
    EXPECT_TRUE(all.failed.empty());
    // The table has rows 0 to 7, so stage 8 is rejected by an exception.
    EXPECT_THROW(CutStage(table, 8, cut.goOn), std::out_of_range);
}

// The argument counts the other winners, so the divisor is one more: 3 others give 10000 / 4 =
// 2500, and 0 others leave the whole sum without dividing by zero.
TEST_F(StreakQuestTest, TheWinnersShareTenThousandCoins) {
    EXPECT_EQ(RewardShare(0), 10000);
    EXPECT_EQ(RewardShare(1), 5000);
    EXPECT_EQ(RewardShare(3), 2500);
    EXPECT_EQ(RewardShare(99), 100);
}

}  // namespace
}  // namespace Tavimo::Runtime::StreakQuest

namespace Tavimo::Runtime::StreakQuest {
namespace {

/// The quest popup over the shipped template, with the rows of the participants handed in as the server would.
class StreakQuestPopUpTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        Engine::Templates::Instantiate(std::string_view("reward-layer"));
        Database::SetLevel(20);
        Frames(1);
    }
    // Sets both stages directly in the record. A recent stage below the streak leaves jumps for
    // the popup to replay; equal values leave none.
    static void Record(int recent, int streak) {
        StreakQuestGameData data = StreakQuestDataController::Data();
        data.recentStreak = recent;
        data.streak = streak;
        Database::SetCliffAdventure(data);
    }
    static EventStreakQuestPopUp& Open() {
        auto* popup = Brackwell::Runtime::PopUp::GetDefault<EventStreakQuestPopUp>(true);
        Brackwell::Runtime::PopUp::Show(popup->GetObject());
        Frames(2);
        return *popup;
    }
    static void Close(EventStreakQuestPopUp& popup) {
        Brackwell::Runtime::PopUp::Hide(popup.GetObject());
        Seconds(1);
    }
    /// The server's rows for 99 players.
    static void Answer() {
        ScWeeklyContestRank answer;
        // Makes 99 entries that all hold code 7, matching the codes the tests start their quests
        // with.
        for (int code : std::vector<int>(99, 7)) {
            answer.users.push_back({code, PlayerProfile(), 0, 0, std::nullopt, 0});
        }
        DataReceiverWeeklyContestRank::ResponseData(answer);
        Frames(1);
    }
    static int Coins() { return Database::Coin(); }
};

// The rows kept from the first opening are enough to pay out, and a second set then arrives while
// the popup is still showing. The coins must rise by one share of 10000 / 100 = 100, not by two.
TEST_F(StreakQuestPopUpTest, AQuestReopenedAtTheTopWithItsRowsKeptPaysItsShareOnce) {
    StreakQuestDataController::StartQuest(std::vector<int>(99, 7));
    Record(6, 6);
    EventStreakQuestPopUp& popup = Open();
    Answer();
    ASSERT_EQ(popup.Participants().size(), 99u);
    Close(popup);

    // The seventh jump was saved and the popup closed before the top was checked.
    Record(7, 7);
    const int before = Coins();
    Open();
    // The rows come while the popup still shows.
    Answer();
    Seconds(2);
    EXPECT_EQ(Coins(), before + 100) << "the share of 99 others, once";
    EXPECT_EQ(StreakQuestDataController::Data().eventState, StreakQuestState::WAIT);
}

// Recent stage 0 against streak 3 means three jumps to replay. The first has already saved stage 1
// when the time runs out, and the finish must return it to 0 for good.
TEST_F(StreakQuestPopUpTest, TheTimeRunningOutDuringTheCatchUpStopsItAndTheNextQuestStartsAtTheShore) {
    StreakQuestDataController::StartQuest(std::vector<int>(99, 7));
    Skip(5);
    Record(0, 3);
    EventStreakQuestPopUp& popup = Open();
    Answer();
    Seconds(0.5f);
    ASSERT_EQ(StreakQuestDataController::Data().recentStreak, 1) << "the first jump is under way";
    // With the 5 minutes skipped earlier, this passes the quest's 24 hours while jumps are still
    // outstanding.
    Skip(24 * 60);
    // Leaves time for the remaining jumps, so a late stage write would show up in the record.
    Seconds(15);
    const StreakQuestGameData ended = StreakQuestDataController::Data();
    EXPECT_EQ(ended.eventState, StreakQuestState::WAIT);
    EXPECT_EQ(ended.recentStreak, 0) << "no later jump wrote its stage into the finished record";
    EXPECT_LT(popup.RecentStage(), 3);

    Close(popup);
    Skip(31);
    StreakQuestDataController::FetchData();
    StreakQuestDataController::StartQuest(std::vector<int>(99, 7));
    EXPECT_EQ(StreakQuestDataController::Data().recentStreak, 0);
    EXPECT_EQ(StreakQuestDataController::Data().streak, 0);
}

}  // namespace
}  // namespace Tavimo::Runtime::StreakQuest

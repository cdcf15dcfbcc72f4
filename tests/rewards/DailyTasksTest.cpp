/*
 * Follows daily task progress from the level scene to the paid chest. Level notices and signals
 * feed counters, which commit to the day's stored record; tasks read their progress from that
 * record, are paid in stars and hand their slot to a follow-up. The base fixture builds the
 * counters, one fixture derived from it adds a session that records outgoing messages, and another
 * opens the popup with its list and chests. Database is the state they share, so tests seed it
 * before making whatever reads it, then let frames or seconds pass for queued and animated work.
 */
#include "../net/NetFixture.h"
#include "RewardsFixture.h"
#include "board/level/BoardSignals.h"
#include "board/level/LevelNotices.h"
#include "engine/signals/Signals.h"
#include "framework/popups/PopUp.h"
#include "home/wheel/WheelData.h"
#include "net/connection/SendMessageWorker.h"
#include "net/data/UserDataManager.h"
#include "net/session/VSession.h"
#include "platform/Preferences.h"
#include "rewards/dailytasks/DailyTaskDataManager.h"
#include "rewards/dailytasks/DailyTaskManager.h"
#include "rewards/dailytasks/DailyTaskPopup.h"
#include "rewards/dailytasks/DailyTaskStarManager.h"
#include "rewards/dailytasks/PlayerDailyTaskDataManager.h"
#include "rewards/dailytasks/TaskElement.h"
#include "rewards/dailytasks/TaskListBoard.h"
#include "rewards/display/ChestView.h"
#include "rewards/display/PreviewRewardDisplay.h"
#include "rewards/gifts/AmountGift.h"
#include "rewards/gifts/CoinGift.h"
#include "rewards/time/TimeSchedulers.h"

#include <gmock/gmock.h>

namespace Tavimo::Runtime {
namespace {

using testing::ElementsAre;

/// The level scene's daily counters, built from the level scene's own object, and the day's record.
class DailyTasksTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        // This flag is static and outlives the scene, so a loss left pending by one test would
        // otherwise be recorded in the next.
        DailyTaskLoseCounting::isLosing = false;
    }

    /// The counters as the level scene holds them.
    static PlayerDailyTaskDataManager& MakeCounters() {
        // The countdown is looked up by object name, and "Daily Counters" is this very object, so
        // the name and both references have to change together.
        Engine::Object& object = Engine::Templates::Instantiate(Engine::Json::Parse(R"({"name": "Daily Counters",
            "components": [{"$type": "RemainTimeCountdown", "targetTimeStrategy": {"$type": "EndOfUtcDayTargetTime"}},
                           {"$type": "DailyTaskManager", "countdown": "Daily Counters"},
                           {"$type": "PlayerDailyTaskDataManager", "countdown": "Daily Counters"},
                           {"$type": "DailyTaskLoseCounting"}, {"$type": "WheelCounter"}]})"));
        // The components start within this frame. If the stored day is not today, the record is
        // reset here, so a test that needs seeded progress must store today's day first or seed
        // afterwards.
        Frames(1);
        return *object.GetComponent<PlayerDailyTaskDataManager>();
    }

    // The condition is built from JSON as the asset would hold it, and its progress comes from the
    // stored record, not from counts the level still holds.
    static int ProgressOf(const std::string& condition) {
        TaskData task;
        task.condition = Engine::Json::FromText<std::shared_ptr<ITaskCondition>>(condition);
        return task.Progress();
    }

    static std::vector<int> Ids(const std::vector<TaskData>& tasks) {
        std::vector<int> ids;
        for (const TaskData& task : tasks) {
            ids.push_back(task.taskId);
        }
        return ids;
    }

    // Ids start at 1 and the asset keeps tasks in id order, so Task(7) is the element at index 6;
    // an id outside the list throws.
    static TaskData Task(int id) { return DailyTaskDataManager::AllTaskData().at(id - 1); }
};

TEST_F(DailyTasksTest, TheAssetHoldsTenTasksInTheirSlots) {
    const TaskCollection& collection = DailyTaskDataManager::TaskCollectionDefault();
    EXPECT_EQ(collection.Problem(), "");
    EXPECT_EQ(collection.taskCollection.size(), 10u);
    int starsOfTheDay = 0;
    for (const TaskData& task : collection.taskCollection) {
        starsOfTheDay += task.star;
        EXPECT_TRUE(DailyTaskDataManager::GetTaskIcon(task.taskType)) << task.taskId;
    }
    // Every chest can be reached in a day.
    EXPECT_GE(starsOfTheDay, DailyTaskData::MAX_STAR);

    // The default collection is shared and const, so each broken variant is made on its own copy.
    TaskCollection swapped = collection;
    std::swap(swapped.taskCollection[0], swapped.taskCollection[1]);
    // After the swap, index 0 holds the second task, and the message has to name that first wrong
    // slot.
    EXPECT_THAT(swapped.Problem(), testing::HasSubstr("taskCollection[0]"));
    // Copied from the intact collection again, so nine tasks are the only thing wrong with it.
    TaskCollection shortOne = collection;
    shortOne.taskCollection.pop_back();
    EXPECT_THAT(shortOne.Problem(), testing::HasSubstr("fewer than 10"));
}

TEST_F(DailyTasksTest, BoostersCountByKindAndOnlyOnceTheLevelEnds) {
    PlayerDailyTaskDataManager& counters = MakeCounters();
    counters.SaveItem(1, ItemType::Refresh);
    counters.SaveItem(1, ItemType::Refresh);
    counters.SaveItem(1, ItemType::Hammer);
    for (int i = 0; i < 5; ++i) {
        // The static call reaches the running counters without a reference to them, and its counts
        // wait for the level's end like those of SaveItem.
        PlayerDailyTaskDataManager::Record(ItemType::Undo);
    }
    Engine::Signals::Broadcast(StartEatSignal{.amount = 12});
    Engine::Signals::Broadcast(UnlockNoAdsTileSignal{});
    // Boosters have been used, but the level is not over, so nothing is in the record yet.
    EXPECT_EQ(ProgressOf(R"({"$type": "UseItemCondition", "type": "All", "goal": 3})"), 0);

    LevelNotices::Won();
    struct Case {
        const char* type;
        int progress;
    };
    // Five undos read as 3, so this condition stops at its goal of 3, while two refreshes and one
    // hammer stay below it. All reads 3 too, a value the refreshes and the hammer reach even
    // without the undos.
    for (const Case& one : {Case{"Refresh", 2}, Case{"All", 3}, Case{"Undo", 3}, Case{"Swap", 0}, Case{"Hammer", 1}}) {
        // In a fmt pattern the doubled braces print as single ones; only the lone pair takes the
        // type.
        EXPECT_EQ(ProgressOf(fmt::format(R"({{"$type": "UseItemCondition", "type": "{}", "goal": 3}})", one.type)),
                  one.progress)
            << one.type;
    }
    // This condition is not held to its goal: 12 against a goal of 5 stays 12.
    EXPECT_EQ(ProgressOf(R"({"$type": "EatStackCondition", "goal": 5})"), 12);
    EXPECT_EQ(ProgressOf(R"({"$type": "UnlockAdsTileCondition", "goal": 5})"), 1);
    EXPECT_EQ(ProgressOf(R"({"$type": "WinCondition", "goal": 5})"), 1);

    // The next level starts counting from nothing: the counts were committed once.
    LevelNotices::Won();
    // A second commit of the same counts would make this 24.
    EXPECT_EQ(ProgressOf(R"({"$type": "EatStackCondition", "goal": 5})"), 12);
    EXPECT_EQ(ProgressOf(R"({"$type": "WinCondition", "goal": 5})"), 2);
}

TEST_F(DailyTasksTest, TheWinStreakIsTheLongestRunOfWins) {
    struct Case {
        std::vector<int> results;
        int longest;
    };
    // The runs in {1, 0, 1, 1, 0, 1} are 1, 2 and 1 long, so the longest may lie in the middle; no
    // results at all give 0.
    for (const Case& one : {Case{{}, 0}, Case{{1, 1, 0, 1}, 2}, Case{{1, 1, 0, 1, 1, 1}, 3}, Case{{0, 0}, 0},
                            Case{{1, 0, 1, 1, 0, 1}, 2}}) {
        EXPECT_EQ(WinStreakCondition::LongestWinRun(one.results), one.longest) << testing::PrintToString(one.results);
    }
}

TEST_F(DailyTasksTest, ALossCountsOnceUnlessARevivetakesItBack) {
    MakeCounters();
    // Lose, revive, win.
    LevelNotices::Lost();
    // A loss is only pending at first, and the revive drops it, so the win below adds a single 1
    // and no 0 before it.
    LevelNotices::Revived(true);
    LevelNotices::Won();
    EXPECT_THAT(Database::PlayerDailyTaskData().resultStreak, ElementsAre(1));

    // Lose, background, return, revive, win: the loss stored in the background is taken back on return.
    LevelNotices::Lost();
    Engine::Scene::BroadcastPause(true);
    // Going to the background writes the pending loss as a 0, because the game may never come back
    // to do it.
    EXPECT_THAT(Database::PlayerDailyTaskData().resultStreak, ElementsAre(1, 0));
    Engine::Scene::BroadcastPause(false);
    // Extra moves drop the pending loss just as a revive does.
    LevelNotices::MovesAdded(false);
    LevelNotices::Won();
    EXPECT_THAT(Database::PlayerDailyTaskData().resultStreak, ElementsAre(1, 1));

    // Lose and go home: recorded once, and home again records nothing more.
    LevelNotices::Lost();
    LevelNotices::LeavingForHome();
    // The first call has used up the pending loss, so this one finds nothing to record.
    LevelNotices::LeavingForHome();
    EXPECT_THAT(Database::PlayerDailyTaskData().resultStreak, ElementsAre(1, 1, 0));

    // Lose, retry.
    LevelNotices::Lost();
    // A retry also settles the loss, without any return to the home screen.
    Engine::Signals::Broadcast(RetrySignal{});
    EXPECT_THAT(Database::PlayerDailyTaskData().resultStreak, ElementsAre(1, 1, 0, 0));

    // Lose and go to the background for good: the loss stays.
    LevelNotices::Lost();
    Engine::Scene::BroadcastPause(true);
    EXPECT_THAT(Database::PlayerDailyTaskData().resultStreak, ElementsAre(1, 1, 0, 0, 0));
    // Only two of the level results above were wins; the losses must not have touched this count.
    EXPECT_EQ(Database::PlayerDailyTaskData().winNum, 2);
}

TEST_F(DailyTasksTest, APaidBaseTaskGivesItsSlotToItsFollowUp) {
    // With nothing claimed, the five slots hold the base tasks 1 to 5.
    DailyTaskDataManager::SetTaskStatus();
    EXPECT_THAT(Ids(DailyTaskDataManager::GetTask()), ElementsAre(1, 2, 3, 4, 5));

    PlayerDailyTaskData data;
    // Task 2 is a base task and 7 is its follow-up, so slot two moves on once and stops there; 99
    // matches no task.
    data.claimedTasks = {2, 7, 99};
    Database::SetPlayerDailyTaskData(data);
    // GetTask answers from the status built here, so this has to run again after each change to
    // the stored list.
    DailyTaskDataManager::SetTaskStatus();
    // A paid follow-up keeps its slot; an unknown id does nothing.
    EXPECT_THAT(Ids(DailyTaskDataManager::GetTask()), ElementsAre(1, 7, 3, 4, 5));
    // Saving writes the claimed ids back unchanged, including the 99 that no task owns.
    DailyTaskDataManager::SaveData();
    EXPECT_THAT(Database::PlayerDailyTaskData().claimedTasks, ElementsAre(2, 7, 99));
}

/// Payment over a session that records what it sends.
class DailyTaskPaymentTest : public DailyTasksTest {
protected:
    void SetUp() override {
        DailyTasksTest::SetUp();
        Net::SendMessageWorker::SetLoginCheck([] { return true; });
        auto owned = std::make_unique<Net::RecordingChannel>();
        // The raw pointer is taken before the move, since owned is empty afterwards.
        channel = owned.get();
        session = std::make_shared<Net::VSession>(std::move(owned));
        session->AddListener(std::make_shared<Net::NetListener>());
        session->NewSession();
    }
    void TearDown() override {
        // The network is shut down while the session still exists; only then is this reference
        // dropped and the base fixture taken down.
        Net::NetMonobehavior::Shutdown();
        session.reset();
        DailyTasksTest::TearDown();
    }

    // Counts everything sent since the session began, not since the last call, so a later result
    // that is still 1 means nothing new went out.
    size_t Sent(std::string_view event) {
        // The gate lets one queued message through per step.
        Frames(10);
        return static_cast<size_t>(std::count_if(channel->sent.begin(), channel->sent.end(),
                                                 [&](const auto& sent) { return sent.event == event; }));
    }

    // Not owned: the channel belongs to the session, so it may be read only while that lives.
    Net::RecordingChannel* channel = nullptr;
    std::shared_ptr<Net::VSession> session;
};

TEST_F(DailyTaskPaymentTest, StarsAndPaidIdsAreStoredInOneWriteAndPaidOnce) {
    PlayerDailyTaskData data;
    data.winNum = 4;
    data.hexStack = 120;
    data.useItemHammer = 2;
    Database::SetPlayerDailyTaskData(data);
    Database::SetTotalStar(1000);
    // Built after the record is stored, so that the payment starts from these counts.
    DailyTaskDataManager::SetTaskStatus();

    int writes = 0;
    // Subscribed after the seeding, so only the payment's own writes are counted. The subscription
    // is tied to an object, so a bare one is made for it.
    Database::OnChanged.Subscribe(
        *Engine::Scene::Create<Engine::Transform>("Listener").GetComponent<Engine::Transform>(),
        [&](Database::Group) { ++writes; });
    EXPECT_EQ(DailyTaskDataManager::Pay({Task(2), Task(4)}), 20);
    // Stars, total and paid ids arrive as one change. With separate writes, a kill between them
    // could leave stars paid but the tasks unclaimed, and they would be paid again.
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Database::CurrentStar(), 20);
    EXPECT_EQ(Database::TotalStar(), 1020);
    const PlayerDailyTaskData paid = Database::PlayerDailyTaskData();
    EXPECT_THAT(paid.claimedTasks, ElementsAre(2, 4));
    // Their kinds start again for the follow-ups; other kinds keep their counts.
    EXPECT_EQ(paid.winNum, 0);
    EXPECT_EQ(paid.hexStack, 0);
    EXPECT_EQ(paid.useItemHammer, 2);
    EXPECT_EQ(Sent("cs_update_leaderboard"), 1u);

    // As after a restart: the stored list says what was paid.
    DailyTaskDataManager::SetTaskStatus();
    // Both ids are in the stored list, so the payment returns 0 stars and sends no message.
    EXPECT_EQ(DailyTaskDataManager::Pay({Task(2), Task(4)}), 0);
    EXPECT_EQ(Database::CurrentStar(), 20);
    EXPECT_EQ(Database::TotalStar(), 1020);
    EXPECT_EQ(Sent("cs_update_leaderboard"), 1u);

    // A paid follow-up clears nothing.
    Database::SetPlayerDailyTaskData([] {
        // This is a copy, so the changed win count takes effect only once it is handed back to the
        // setter.
        PlayerDailyTaskData more = Database::PlayerDailyTaskData();
        more.winNum = 5;
        return more;
    }());
    // Task 7 has no follow-up that would need a fresh count, so the five wins stay. Its 20 stars
    // take the total from 1020 to 1040.
    EXPECT_EQ(DailyTaskDataManager::Pay({Task(7)}), 20);
    EXPECT_EQ(Database::PlayerDailyTaskData().winNum, 5);
    EXPECT_EQ(Database::TotalStar(), 1040);
}

TEST_F(DailyTasksTest, ANewUtcDayStartsTheTasksAfresh) {
    // The end of this test expects today + 1 on 3 March 2026, so the fixture's clock has to start
    // on 2 March.
    const int today = TimeUtility::WeekEventScheduler::GetDaySinceStart();
    PlayerDailyTaskData data;
    data.winNum = 3;
    data.claimedTasks = {1};
    Database::SetPlayerDailyTaskData(data);
    Database::SetCurrentStar(40);
    Database::SetDailyTaskRewardMilestone(1);
    Database::SetTotalStar(40);

    // The first start: the stored day 0 is not today.
    PlayerDailyTaskDataManager& counters = MakeCounters();
    EXPECT_EQ(Database::PlayerDailyTaskData(), PlayerDailyTaskData{});
    EXPECT_EQ(Database::CurrentStar(), 0);
    EXPECT_EQ(Database::DailyTaskRewardMilestone(), 0);
    // The day's stars are cleared, but the total runs on across days.
    EXPECT_EQ(Database::TotalStar(), 40);
    EXPECT_EQ(Database::DailyTaskNoTificationCurrentDay(), today);

    // A second start on the same day resets nothing.
    Database::SetCurrentStar(10);
    // A swap the level has counted but not committed; the last check looks for it after midnight.
    counters.SaveItem(1, ItemType::Swap);
    // This builds a second set of components; counters still refers to the first.
    MakeCounters();
    EXPECT_EQ(Database::CurrentStar(), 10);

    // Midnight UTC passes while the level runs: the countdown resets the day and the level's counts.
    SetClock(Platform::DateTime(2026, 3, 2, 23, 59, 30));
    // The countdown rereads the clock within its hours pace, then every second.
    Seconds(11);
    // The clock is moved close to midnight first, so the countdown is already in its every-second
    // pace when the day turns.
    SetClock(Platform::DateTime(2026, 3, 2, 23, 59, 59));
    Seconds(1.5f);
    SetClock(Platform::DateTime(2026, 3, 3, 0, 0, 0));
    Seconds(1);
    EXPECT_EQ(Database::CurrentStar(), 0);
    EXPECT_EQ(Database::DailyTaskNoTificationCurrentDay(), today + 1);
    // The swap saved above is gone as well: a booster used before midnight must not count for the
    // new day.
    EXPECT_EQ(counters.DataAddedInGame().useItemSwap, 0);
}

TEST_F(DailyTasksTest, TheWheelNeedsFiveWinsMoreAfterEachSpinUpToTwenty) {
    MakeCounters();
    struct Case {
        int spins;
        int target;
    };
    // The target is 5 wins for each spin made plus 5, held at 20: three spins give 20, and seven
    // give 20 instead of 40.
    for (const Case& one : {Case{0, 5}, Case{1, 10}, Case{2, 15}, Case{3, 20}, Case{7, 20}}) {
        Database::SetSpinCount(one.spins);
        EXPECT_EQ(WheelUI::WheelData::TargetWheel(), one.target) << one.spins;
    }
    Database::SetSpinCount(0);
    for (int i = 0; i < 7; ++i) {
        LevelNotices::Won();
    }
    // Wins count on while a spin is due.
    EXPECT_EQ(WheelUI::WheelData::WinCount(), 7);
    EXPECT_TRUE(WheelUI::WheelData::CanSpin());
    // Ending the spin clears the count, so the two wins beyond the five needed are not carried
    // over, and the next target is 10.
    WheelUI::WheelData::OnSpinEnd();
    EXPECT_EQ(WheelUI::WheelData::WinCount(), 0);
    EXPECT_EQ(WheelUI::WheelData::TargetWheel(), 10);
    EXPECT_FALSE(WheelUI::WheelData::CanSpin());
}

/// The daily task popup as the home screen opens it, with its tutorial already seen.
class DailyTaskPopupTest : public DailyTasksTest {
protected:
    void SetUp() override {
        DailyTasksTest::SetUp();
        Platform::Preferences::Shared().SetInt(UI::DailyTaskPopup::tutorialTag, 1);
        // Both stored days are set to today; otherwise the records the tests seed would be taken
        // for an earlier day's and reset.
        Database::SetDailyTaskNoTificationCurrentDay(TimeUtility::WeekEventScheduler::GetDaySinceStart());
        Database::SetDailyTaskDay(TimeUtility::WeekEventScheduler::GetDaySinceStart());
        Engine::Templates::Instantiate(std::string_view("reward-layer"));
    }

    static UI::DailyTaskPopup& Open() {
        UI::DailyTaskPopup::Open();
        auto* popup = Brackwell::Runtime::PopUp::GetDefault<UI::DailyTaskPopup>();
        EXPECT_TRUE(popup);
        // Frames are run before the popup is handed out, so its rows are filled by the time a test
        // reads them.
        Frames(2);
        return *popup;
    }

    /// What a kill leaves: the stored record, and nothing of the screens or their animations.
    static void Restart() {
        // Animations are stopped before the objects they move are destroyed, and the layer is
        // built again last. Database is left alone, as it is what survives a kill.
        Engine::Tweens::KillAll();
        Brackwell::Runtime::PopUp::HideDestroy(UI::DailyTaskPopup::PATH);
        Engine::Scene::Clear();
        Engine::Templates::Instantiate(std::string_view("reward-layer"));
        Frames(1);
    }

    // The ids come in the order the rows are displayed, which need not be slot order.
    static std::vector<int> ShownIds(UI::DailyTaskPopup& popup) {
        std::vector<int> ids;
        for (const auto& row : popup.GetObject().GetComponentInChildren<TaskListBoard>()->Items()) {
            ids.push_back(row->Task().taskId);
        }
        return ids;
    }

    /// Two base tasks finished: the wins (10 stars) and the run of three (15 stars), past the first chest at 20.
    static void FinishTwoTasks() {
        // The whole record is replaced, so the claimed ids are emptied too and both tasks are
        // unpaid.
        PlayerDailyTaskData data;
        data.winNum = 2;
        data.resultStreak = {1, 1, 1};
        Database::SetPlayerDailyTaskData(data);
    }
};

TEST_F(DailyTaskPopupTest, ShowingThePopupPaysFinishedTasksAtOnceThenOpensTheChestsTheBarReaches) {
    FinishTwoTasks();
    Database::SetCoin(0);
    Database::SetHammerAmount(0);
    UI::DailyTaskPopup& popup = Open();
    // Finished and unpaid first, in slot order.
    EXPECT_THAT(ShownIds(popup), ElementsAre(2, 3, 1, 4, 5));
    // Paid and stored before anything has moved.
    EXPECT_EQ(Database::CurrentStar(), 25);
    EXPECT_EQ(Database::TotalStar(), 25);
    EXPECT_THAT(Database::PlayerDailyTaskData().claimedTasks, ElementsAre(2, 3));
    // The 25 stars are already past the first chest at 20, but the chest opens only when the bar
    // gets there.
    EXPECT_EQ(Database::DailyTaskRewardMilestone(), 0);

    // Time for the bar to fill and the chest to pay. The rows then change in place: 7 and 8 stay
    // on top, where 2 and 3 were.
    Seconds(3);
    EXPECT_EQ(Database::DailyTaskRewardMilestone(), 1);
    EXPECT_EQ(Database::Coin(), 100);
    EXPECT_EQ(Database::HammerAmount(), 1);
    // The paid rows show their follow-ups, counted from nothing.
    EXPECT_THAT(ShownIds(popup), ElementsAre(7, 8, 1, 4, 5));
    EXPECT_EQ(Database::PlayerDailyTaskData().winNum, 0);
    EXPECT_TRUE(Database::PlayerDailyTaskData().resultStreak.empty());
}

TEST_F(DailyTaskPopupTest, AKillDuringThePaymentNeitherPaysTwiceNorLosesTheChest) {
    FinishTwoTasks();
    Database::SetCoin(0);
    Open();
    // Long enough for the animation to begin but not to end: the stars are stored, the chest is
    // not yet open.
    Frames(10);
    Restart();

    UI::DailyTaskPopup& again = Open();
    EXPECT_EQ(Database::CurrentStar(), 25);
    EXPECT_EQ(Database::TotalStar(), 25);
    // The paid slots hold their follow-ups at once.
    EXPECT_THAT(ShownIds(again), ElementsAre(1, 7, 8, 4, 5));
    // The chest is not lost, because the stored milestone 0 is still behind the 25 stored stars
    // and the reopened popup catches up.
    Seconds(3);
    EXPECT_EQ(Database::DailyTaskRewardMilestone(), 1);
    EXPECT_EQ(Database::Coin(), 100);

    // Once more: nothing left to pay.
    Restart();
    Open();
    Seconds(3);
    // Nothing may have been added: the tasks are in the claimed list and the milestone already
    // stands at 1.
    EXPECT_EQ(Database::CurrentStar(), 25);
    EXPECT_EQ(Database::Coin(), 100);
}

TEST_F(DailyTaskPopupTest, TheChestsOpenedTogetherArePaidAsOnePackage) {
    struct Case {
        std::vector<int> chests;
        int package;
    };
    // No chest gives -1, one chest its own package 0 to 2, and neighbours opened together 3, 4 or
    // 5. Chests open in order, so there is no row for 1 and 3 without 2.
    for (const Case& one : {Case{{}, -1}, Case{{1}, 0}, Case{{2}, 1}, Case{{3}, 2}, Case{{1, 2}, 3}, Case{{2, 3}, 4},
                            Case{{1, 2, 3}, 5}}) {
        EXPECT_EQ(UI::DailyTaskStarManager::PackageIndex(one.chests), one.package)
            << testing::PrintToString(one.chests);
    }

    UI::DailyTaskPopup& popup = Open();
    const auto* stars = popup.GetObject().GetComponentInChildren<UI::DailyTaskStarManager>();
    ASSERT_TRUE(stars);
    // The last chest must not ask for more than MAX_STAR, or no day could reach it.
    EXPECT_THAT(stars->RewardMilestone(),
                ElementsAre(testing::Gt(0), testing::_, testing::Le(DailyTaskData::MAX_STAR)));
    EXPECT_TRUE(std::is_sorted(stars->RewardMilestone().begin(), stars->RewardMilestone().end()));
    ASSERT_EQ(stars->Gift().size(), 6u);
    using Amounts = std::map<std::string, int>;
    const auto amounts = [&](std::initializer_list<int> packages) {
        Amounts sum;
        for (const int package : packages) {
            for (const auto& gift : stars->Gift()[package].giftPackage) {
                const IGift& one = *gift;
                // On a reference to a polymorphic type, typeid gives the actual class, so amounts
                // are added up per kind of gift and their order in a package does not matter.
                sum[typeid(one).name()] += dynamic_cast<const Reward::AmountGift&>(one).Value();
            }
        }
        return sum;
    };
    // Packages 3 to 5 are written out separately in the data, so they have to equal the sum of the
    // single chests they stand for.
    EXPECT_EQ(amounts({3}), amounts({0, 1}));
    EXPECT_EQ(amounts({4}), amounts({1, 2}));
    EXPECT_EQ(amounts({5}), amounts({0, 1, 2}));

    // From 10 to 150 stars at once: every chest opens, and the package of three pays once.
    Database::SetCoin(0);
    Database::SetCurrentStar(150);
    Seconds(1);
    // Showing the list again makes the popup pick up the stars stored behind its back.
    popup.GetObject().GetComponentInChildren<TaskListBoard>()->Show();
    Seconds(3);
    EXPECT_EQ(Database::DailyTaskRewardMilestone(), 3);
    // Package 5 already holds the coins of all three chests; paying the chests singly as well
    // would double this amount.
    EXPECT_EQ(Database::Coin(), amounts({5})[typeid(CoinGift).name()]);
}

TEST_F(DailyTaskPopupTest, AChestPreviewsWhatItPaysAloneAndOnlyOnePreviewIsOpen) {
    // 25 stars and milestone 1 agree with each other, so opening the popup has no chest to pay and
    // the display stays still.
    Database::SetCurrentStar(25);
    Database::SetDailyTaskRewardMilestone(1);
    UI::DailyTaskPopup& popup = Open();
    auto* chests = popup.GetObject().GetComponentInChildren<ChestView>();
    const auto* stars = popup.GetObject().GetComponentInChildren<UI::DailyTaskStarManager>();
    ASSERT_TRUE(chests && stars);
    ASSERT_EQ(chests->Elements().size(), 3u);
    const auto shown = [&] {
        std::vector<bool> open;
        for (const auto& element : chests->Elements()) {
            open.push_back(element->PreviewShown());
        }
        return open;
    };
    // The chest opened today is ticked and takes no taps; the others wait.
    EXPECT_TRUE(chests->Elements()[0]->Claimed());
    EXPECT_FALSE(chests->Elements()[1]->Claimed());
    EXPECT_THAT(shown(), ElementsAre(false, false, false));

    chests->Elements()[1]->Click();
    EXPECT_THAT(shown(), ElementsAre(false, true, false));
    // The bubble holds one view per gift of the second chest's own package.
    const auto* display = chests->Elements()[1]->GetObject().GetComponentInChildren<PreviewRewardDisplay>();
    ASSERT_TRUE(display);
    // The gifts may be spread over two rows, so the views of both are added up before they are
    // compared with the package.
    size_t views = 0;
    for (const auto* row : {"Row1", "Row2"}) {
        views += display->GetObject().Find(row)->ChildCount();
    }
    EXPECT_EQ(views, stars->Gift()[1].giftPackage.size());

    // Tapping another chest closes the preview that was open; tapping the same one again closes
    // its own.
    chests->Elements()[2]->Click();
    EXPECT_THAT(shown(), ElementsAre(false, false, true));
    chests->Elements()[2]->Click();
    EXPECT_THAT(shown(), ElementsAre(false, false, false));
    chests->Elements()[1]->Click();
    chests->HidePreviews();
    EXPECT_THAT(shown(), ElementsAre(false, false, false));

    // A new day closes every chest again.
    chests->OnNextDay();
    for (const auto& element : chests->Elements()) {
        EXPECT_FALSE(element->Claimed());
    }
}

TEST_F(DailyTaskPopupTest, TheListShownOnANewUtcDayStartsAfresh) {
    MakeCounters();
    FinishTwoTasks();
    UI::DailyTaskPopup& popup = Open();
    Seconds(3);
    ASSERT_EQ(Database::DailyTaskRewardMilestone(), 1);
    // Hidden, not destroyed: the same popup object is used again below and still holds yesterday's
    // rows and stars.
    Brackwell::Runtime::PopUp::Hide(popup.GetObject());
    Seconds(1);

    // The clock moves past 00:00 UTC while the home screen stays as it was.
    SetClock(Platform::DateTime(2026, 3, 3, 9, 0, 0));
    // Nothing runs between the clock change and this call, so the list is still yesterday's when
    // the popup is asked to open.
    Open();
    EXPECT_THAT(ShownIds(popup), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(Database::CurrentStar(), 0);
    EXPECT_EQ(Database::DailyTaskRewardMilestone(), 0);
    // Yesterday's 10 + 15 stars stay in the total, although the day's own count is back at 0.
    EXPECT_EQ(Database::TotalStar(), 25);
    EXPECT_TRUE(Database::PlayerDailyTaskData().claimedTasks.empty());
    const auto* stars = popup.GetObject().GetComponentInChildren<UI::DailyTaskStarManager>();
    // The bar keeps its own star count beside the stored one, and it has to be reset as well.
    EXPECT_EQ(stars->CurrentStar(), 0);
}

}  // namespace
}  // namespace Tavimo::Runtime

/*
 * Checks what happens when a level ends: the chain of steps after it, logging, the lose popup,
 * retries, second chances, coins and level rewards. Apart from the chain test, the tests share
 * LevelEndTest, which builds the InGame scene and registers a recording attribution service. A
 * test typically loads a three-tile level or sets Database values, triggers the ending by a signal
 * or a direct call, and reads back coins, counters and popup state. Popups, the service and the
 * lose flag outlive a single test, so TearDown resets them.
 */
#include "../rewards/RewardsFixture.h"
#include "board/level/BoardEntity.h"
#include "board/level/SavedLevelValidator.h"
#include "engine/signals/Signals.h"
#include "framework/popups/PopUp.h"
#include "framework/resources/Resource.h"
#include "framework/widgets/InputBlockers.h"
#include "net/config/GameConfigs.h"
#include "platform/Preferences.h"
#include "providers/attribution/IAttributionSdk.h"
#include "rewards/display/GiftPackageDisplay.h"
#include "session/boosters/RainbowBoosterPowerUp.h"
#include "session/confirm/ConfirmRetryController.h"
#include "session/effects/EffectNodes.h"
#include "session/hud/TargetBar.h"
#include "session/results/LosePopUp.h"
#include "session/results/WinCoinReward.h"
#include "session/results/WinPopUp.h"
#include "session/retry/RetryHandler.h"
#include "session/revive/ReviveButtons.h"
#include "session/revive/ReviveController.h"
#include "session/rewards/WinRewards.h"
#include "session/sequences/ActionSequence.h"
#include "session/winlose/WinLoseLogger.h"
#include "session/winlose/WinLoseManager.h"

namespace Tavimo::Runtime {
namespace {

/// A step of a chain that says whether it applies, and calls back only when told to.
class Step : public ISubAction {
public:
    Step(bool available, std::vector<std::string>& log, std::string name)
        : available(available), log(&log), name(std::move(name)) {}
    bool Available() override { return available; }
    // Logging here and not in Finish shows when the step was started; the chain then waits on the
    // stored callback.
    void Invoke(std::function<void()> onCompleted) override {
        log->push_back(name);
        pending = std::move(onCompleted);
    }
    // The callback is moved out before it runs, since it may lead back to this step and set
    // pending again. Calling Finish with nothing pending throws std::bad_function_call.
    void Finish() { std::exchange(pending, {})(); }

    // Public so that a test can change it between two runs of the same sequence.
    bool available;
    // Points at the test's own vector, which has to outlive the step.
    std::vector<std::string>* log;
    std::string name;
    std::function<void()> pending;
};

TEST(ActionSequenceTest, StepsRunInOrderSkippingThoseThatDoNotApplyAndTheEndActionComesLast) {
    std::vector<std::string> log;
    auto first = std::make_shared<Step>(true, log, "first");
    auto skipped = std::make_shared<Step>(false, log, "skipped");
    auto last = std::make_shared<Step>(true, log, "last");
    ActionSequenceInvoker invoker;
    auto sequence = std::make_shared<ActionSequence>();
    sequence->subActions = {first, skipped, last};
    invoker.actionSequence = sequence;
    invoker.Invoke([&log] { log.push_back("end"); });
    // The first step still holds its callback, so nothing after it may have run.
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    first->Finish();
    // One Finish passes over the skipped step and starts the last one within the same call.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "last"}));
    last->Finish();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "last", "end"}));

    // A step that never calls back ends the chain there.
    log.clear();
    // The same invoker starts again from the first step, and its callback is deliberately left
    // unused.
    invoker.Invoke([&log] { log.push_back("end"); });
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));

    // Nothing applies: the end action runs in the same call. A simple invoker ignores its sequence.
    first->available = last->available = false;
    log.clear();
    invoker.Invoke([&log] { log.push_back("end"); });
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
    SimpleActionInvoker simple;
    simple.actionSequence = sequence;
    // The first step would apply again, so its absence from the log shows that the simple invoker
    // never asked the sequence.
    first->available = true;
    log.clear();
    simple.Invoke([&log] { log.push_back("end"); });
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
}

/// The level scene with a small level in it, lives and coins, and the attribution events kept.
class LevelEndTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        attribution = std::make_unique<Providers::DesktopAttributionSdk>();
        // Registered before the scene is built, so that objects in it that ask for the service
        // find this one. The registry gets a bare pointer; the fixture keeps ownership.
        Brackwell::Runtime::Service<Providers::IAttributionSdk>::Set(attribution.get());
        Engine::Templates::Instantiate(std::string_view("InGame"));
        Frames(2);
    }
    void TearDown() override {
        // The registry keeps its popups until a scene unloads, which a cleared test scene does not do.
        for (const std::string& path :
             {Brackwell::Runtime::PopUp::Path<UI::WinPopUp>(), Brackwell::Runtime::PopUp::Path<UI::LosePopUp>(),
              Brackwell::Runtime::PopUp::Path<UI::OutOfMovePopup>()}) {
            Brackwell::Runtime::PopUp::HideDestroy(path);
        }
        // The fixture's member is destroyed after TearDown, so the bare pointer is cleared here to
        // keep the registry from pointing at a dead object.
        Brackwell::Runtime::Service<Providers::IAttributionSdk>::Set(nullptr);
        // A test that showed the lose popup leaves this flag on, and the next test must not start
        // with it.
        LevelCacheSupervisor::SetInLoseProgress(false);
        RewardsFixture::TearDown();
    }

    // Relies on the LevelManager that SetUp created with the scene; the frames let the board build
    // before stacks are placed on it.
    LevelManager& Load(std::shared_ptr<Level> level) {
        LevelManager& manager = *LevelManager::Instance();
        manager.LoadTestLevel(std::move(level));
        Frames(40);
        return manager;
    }
    /// Three tiles in a row with a stack each.
    LevelManager& LoadFull() {
        // The second list holds the neighbours of each tile: 0 touches 1, 1 touches 0 and 2, and 2
        // touches 1.
        LevelManager& manager = Load(MakeLevel({{0, 0}, {1, 0}, {2, 0}}, {{1}, {0, 2}, {1}}));
        Stack(manager, 0, {HexColor::RED});
        // Neighbours differ in colour, red, blue, red, so nothing merges and no tile is free: the
        // board counts as lost once it is checked.
        Stack(manager, 1, {HexColor::BLUE, HexColor::BLUE});
        Stack(manager, 2, {HexColor::RED});
        return manager;
    }
    // Names in the order they were sent, read from the current attribution object, so replacing
    // that object starts an empty list.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& event : attribution->SentEvents()) {
            names.push_back(event.name);
        }
        return names;
    }

    std::unique_ptr<Providers::DesktopAttributionSdk> attribution;
};

TEST_F(LevelEndTest, AWinIsLoggedOnlyFromTheServersAnswerWithTheEventsOfItsLevel) {
    WinLoseLogger::Instance().Init();
    // Starting the logger must send nothing by itself.
    EXPECT_TRUE(Events().empty());
    // Levels 1 and 10 each have an extra event before the common one; 11 stands for a level
    // without one.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {1, {"af_tutorial_completion", "af_level_achieved"}},
        {10, {"level_10_unlock", "af_level_achieved"}},
        {11, {"af_level_achieved"}},
    };
    for (const auto& [level, events] : cases) {
        // A fresh object per case keeps the events of earlier levels out of the comparison. The
        // assignment destroys the old one while the registry still points to it, so the new one is
        // set before anything can be sent.
        attribution = std::make_unique<Providers::DesktopAttributionSdk>();
        Brackwell::Runtime::Service<Providers::IAttributionSdk>::Set(attribution.get());
        ScCompleteLevelTavimo answer;
        answer.level = level;
        answer.durationInSec = 12.5;
        answer.moveCount = 9;
        // Called by hand in place of an answer arriving from the server.
        answer.OnData();
        EXPECT_EQ(Events(), events) << level;
    }
    // The last object saw level 11 only, and the level is sent as text.
    EXPECT_EQ(attribution->SentEvents().back().values.at("af_level"), "11");
}

// The time a level took is read on the game's one clock, so that a stopped or moved clock gives its own answer.
TEST_F(LevelEndTest, TheLevelsDurationRunsOnTheGamesClock) {
    LevelManager& manager = LoadFull();
    // Only the clock moves, with no frame stepped, so both the saved duration and the logger's
    // must come from it.
    Platform::Clock::Advance(Platform::TimeSpan::FromSeconds(75));
    EXPECT_EQ(manager.ToSaved()->duration, 75);
    // The score is brought to the full target, so the board check triggered by the next signal
    // finds a win.
    manager.Progress().AddScore(manager.TotalHexRequired());
    Engine::Signals::Broadcast(BoardSignal{}, &manager);
    EXPECT_DOUBLE_EQ(WinLoseLogger::Instance().CacheDuration, 75.0);
    // Gives what the win set off time to play out before the scene is torn down.
    Frames(600);
}

// A lost level is no level in progress: without a life it is not entered again, even when the game was paused at
// the loss or on the way home and then ended, which stores the level. A second chance makes it one again.
TEST_F(LevelEndTest, ALostLevelIsNotEnteredAgainWithoutALife) {
    LevelManager& manager = *LevelManager::Instance();
    manager.LoadLevel(2);
    Frames(40);
    manager.Save();
    // The save must exist before the loss, or its absence afterwards would prove nothing.
    ASSERT_TRUE(LevelCacheSupervisor::HasSave());
    WinLoseManager::OnLose();
    EXPECT_FALSE(LevelCacheSupervisor::HasSave());
    // A pause stores the level, and this must not mark it as in progress again.
    Engine::Scene::BroadcastPause(true);
    Engine::Scene::BroadcastPause(false);
    EXPECT_FALSE(LevelCacheSupervisor::HasSave()) << "paused at the lose popup";

    // The player goes on with the same level, so it counts as in progress again, until the second
    // loss below.
    UI::ReviveController::Instance()->MoreMoves(3, false);
    EXPECT_TRUE(LevelCacheSupervisor::HasSave()) << "more moves bought";

    WinLoseManager::OnLose();
    manager.Clear();  // the lost level left for home
    Engine::Scene::BroadcastPause(true);
    Engine::Scene::BroadcastPause(false);
    EXPECT_FALSE(LevelCacheSupervisor::HasSave()) << "paused on the way home";
    // Flushed before the key is looked up, so that a store still waiting to be written cannot pass
    // for none.
    LevelManager::FlushStore();
    EXPECT_FALSE(Platform::Preferences::Shared().HasKey(LevelManager::PrefixLevel() +
                                                        std::to_string(manager.CurrentLevelIndex())));
}

TEST_F(LevelEndTest, EachLossIsCountedForItsLevelAndARetryCountsItsAttemptAgain) {
    LoadFull();
    // The key contains the level's index, so each level has its own count.
    const std::string key = WinLoseLogger::FailCountKey(LevelManager::Instance()->CurrentAssetLevelIndex());
    WinLoseLogger::Instance().LogLose();
    EXPECT_EQ(Brackwell::Runtime::Resource<int>::Load(key, 0), 1);
    // A retry with lives left adds a loss of its own, taking the count from 1 to 2.
    RetryHandler::OnRetry(nullptr, nullptr);
    EXPECT_EQ(Brackwell::Runtime::Resource<int>::Load(key, 0), 2);

    // With no life left the retry only opens the lives popup: no loss, no retry notice.
    Hearts().LossHeart(Hearts().HeartCount());
    int retries = 0;
    Engine::Tracked owner;
    auto subscription = Engine::Signals::Subscribe<RetrySignal>(owner, [&retries](const RetrySignal&) { ++retries; });
    RetryHandler::OnRetry(nullptr, nullptr);
    EXPECT_EQ(retries, 0);
    EXPECT_EQ(Brackwell::Runtime::Resource<int>::Load(key, 0), 2);
}

TEST_F(LevelEndTest, AFullBoardShowsTheLosePopupASecondLaterAndARevivesBombsSkipStandingObstacles) {
    LevelManager& manager = LoadFull();
    Engine::Signals::Broadcast(BoardSignal{});
    auto* popup = Brackwell::Runtime::PopUp::GetDefault<UI::LosePopUp>();
    ASSERT_NE(popup, nullptr);
    // 30 frames fall short of the one-second delay; the 60 after them bring the total to 90 and
    // pass it.
    Frames(30);
    EXPECT_FALSE(popup->GetObject().ActiveSelf()) << "shown before its second";
    Frames(60);
    EXPECT_TRUE(popup->GetObject().ActiveSelf());
    EXPECT_TRUE(LevelCacheSupervisor::InLoseProgress());

    // The middle tile is a standing obstacle: no bomb may strike it.
    class Obstacle : public TileEntity, public IObjective {
    public:
        // Being an objective that is still alive is what makes the tile a standing obstacle.
        bool Alive() const override { return true; }
        Engine::Tween Impact(HexColor) override { return {}; }
    };
    BoardEntity& board = *manager.GetBoardEntity();
    auto& obstacle = board[1]->GetObject().AddComponent<Obstacle>();
    // The component sits on the same object as the ordinary tile, so the board's entry is
    // redirected to it; otherwise the board would still hand out the old tile at index 1.
    board.TileEntities[1] = Engine::Ref<TileEntity>(&obstacle);
    const auto tiles = UI::ReviveController::GetTilesBreak();
    // Three tiles less the obstacle leave two for the bombs.
    EXPECT_EQ(tiles.size(), 2u);
    EXPECT_TRUE(std::find(tiles.begin(), tiles.end(), &obstacle) == tiles.end());

    UI::ReviveController::Instance()->Revive(false);
    // The flag goes off in the call itself, while the tiles are emptied only over the frames that
    // follow.
    EXPECT_FALSE(LevelCacheSupervisor::InLoseProgress());
    EXPECT_EQ(manager.reviveWithCoin, 1);
    Frames(200);
    EXPECT_TRUE(board[0]->Empty());
    EXPECT_TRUE(board[2]->Empty());
    EXPECT_FALSE(UI::BlockUIInGame::Instance()->GetObject().ActiveSelf()) << "input stayed held after the bombs";
}

TEST_F(LevelEndTest, SecondChancesCostMoreEachTimeAndTheAdOneIsOfferedOncePerLevel) {
    LevelManager& manager = LoadFull();
    std::vector<int> prices;
    for (int i = 0; i < 3; ++i) {
        // Read before each revive, so the prices belong to 0, 1 and 2 earlier coin revives: 1000,
        // then 200 more each time.
        prices.push_back(UI::SecondChanceButton::RevivePrice());
        UI::ReviveController::OnRevive(false);
    }
    EXPECT_EQ(prices, (std::vector<int>{1000, 1200, 1400}));
    // The offer begins at 6 and grows by 3 for each earlier give-up, up to 12: 2 give 6 + 6 = 12,
    // and 5 still give 12.
    const std::pair<int, int> moves[] = {{0, 6}, {1, 9}, {2, 12}, {5, 12}};
    for (const auto& [given, offer] : moves) {
        Database::SetLoseNotMoreMovesCount(given);
        EXPECT_EQ(UI::SecondChanceButton::MoreMovesWithCoin(), offer) << given;
    }

    auto* popup = Brackwell::Runtime::PopUp::GetDefault<UI::LosePopUp>();
    ASSERT_NE(popup, nullptr);
    auto* withAds = popup->GetObject().FindDeep("WithAds");
    ASSERT_NE(withAds, nullptr);
    // Shown once before any ad revive, to prove that the button is there at first. The popup is
    // hidden and shown again afterwards so that it sets up its buttons anew.
    Brackwell::Runtime::DoShow(*popup);
    Frames(30);
    EXPECT_TRUE(withAds->ActiveSelf());
    Brackwell::Runtime::DoHide(*popup);
    Frames(30);
    UI::ReviveController::OnRevive(true);
    EXPECT_EQ(manager.reviveWithAds, 1);
    Brackwell::Runtime::DoShow(*popup);
    Frames(30);
    EXPECT_FALSE(withAds->ActiveSelf()) << "a second ad revive was offered";
    // A win clears the count, so the ad offer is open again for the next level.
    manager.OnWin();
    EXPECT_EQ(manager.reviveWithAds, 0);
}

TEST_F(LevelEndTest, MoreMovesGiveTheMovesBack) {
    // With maxMoves at 0 the limit is derived from the target: 200 hexes give 20 moves.
    Configure({{"maxMoves", 0}});
    auto level = MakeLevel({{0, 0}, {1, 0}, {2, 0}}, {{1}, {0, 2}, {1}});
    // Set before Load, since the limit checked next depends on it.
    level->totalHexRequired = 200;
    LevelManager& manager = Load(level);
    ASSERT_EQ(manager.MaxMoves(), 20);
    TargetBar& bar = *TargetBar::Instance();
    // All 20 moves are used up, as they would be when the popup offers more.
    manager.Progress().SetMoveCount(20);
    UI::ReviveController::Instance()->MoreMoves(3, true);
    // Moves are given back by lowering the used count, 20 - 3 = 17.
    EXPECT_EQ(bar.MoveCount(), 17);
    EXPECT_EQ(manager.moreMovesWithAds, 1);
}

TEST_F(LevelEndTest, TheConfirmButtonStepsThroughTheCardsOfWhatWouldBeLostBeforeItGivesUp) {
    LoadFull();
    auto* popup = Brackwell::Runtime::PopUp::GetDefault<UI::OutOfMovePopup>();
    ASSERT_NE(popup, nullptr);
    auto* cards = popup->GetObject().GetComponentInChildren<ConfirmRetryController>(true);
    auto* retry = popup->GetObject().FindDeep("Retry");
    ASSERT_NE(cards, nullptr);
    ASSERT_NE(retry, nullptr);
    auto* button = retry->GetComponent<UI::ConfirmOutOfMoveButton>();
    ASSERT_NE(button, nullptr);
    // Starts from 0, so that each later rise of the count is one level given up.
    Database::SetLoseNotMoreMovesCount(0);

    // Lives left and a rainbow streak past level 20: two cards, then the third tap gives up.
    Database::SetLevel(25);
    Database::SetWinStreakRainbowPowerUp(2);
    Brackwell::Runtime::DoShow(*popup);
    Frames(30);
    // A tap while something is still at stake adds a card and leaves the give-up count alone.
    button->OnClick();
    Frames(2);
    EXPECT_EQ(cards->CardCount(), 1u);
    EXPECT_FALSE(cards->HasShownAll());
    button->OnClick();
    Frames(30);
    EXPECT_EQ(cards->CardCount(), 2u);
    EXPECT_TRUE(cards->HasShownAll());
    EXPECT_EQ(Database::LoseNotMoreMovesCount(), 0);
    // Lowered only after both cards are up, so it does not affect the cards already shown. It also
    // leaves the rainbow streak out of the second half.
    Database::SetLevel(1);
    button->OnClick();
    EXPECT_EQ(Database::LoseNotMoreMovesCount(), 1) << "the last tap did not give the level up";
    Frames(120);

    // Nothing at stake: the first tap gives up at once.
    Hearts().RewardInfHeartTime(30);
    // The first opening ended with two cards; showing the popup again must bring the count back to
    // 0.
    Brackwell::Runtime::DoShow(*popup);
    Frames(30);
    EXPECT_EQ(cards->CardCount(), 0u) << "an opening did not start afresh";
    button->OnClick();
    EXPECT_EQ(Database::LoseNotMoreMovesCount(), 2);
}

TEST_F(LevelEndTest, TheChainPaysTheWinCoinsWhenItIsBuiltAndTheAdTriplesThem) {
    LoadFull();
    // Coins are compared with this starting amount, so the test does not depend on what the
    // fixture gives.
    const int before = Coins().CurrentCoin();
    ShowCoinWinEffect node;
    // The 25 coins are paid while the tween is built. It is killed without having played, so
    // leaving early cannot cost the player the reward.
    Engine::Tween burst = node.GetTween();
    EXPECT_EQ(Coins().CurrentCoin(), before + 25) << "the coins wait for the burst to play";
    burst.Kill();

    auto* popup = Brackwell::Runtime::PopUp::GetDefault<UI::WinPopUp>(true);
    auto* reward = popup->GetObject().GetComponentInChildren<UI::WinCoinReward>(true);
    ASSERT_NE(reward, nullptr);
    reward->RewardExtraGift();
    // The ad adds 50 to the 25 already paid, which makes three times the win coins; the resource
    // log records just the extra 50.
    EXPECT_EQ(Coins().CurrentCoin(), before + 75);
    EXPECT_NE(std::find(resources.begin(), resources.end(), "Source Win_x3Reward coin 50"), resources.end());

    // An empty chain shows nothing and takes no time.
    EffectChain empty;
    EXPECT_EQ(empty.PlayEffect().Duration(), 0);
    JoinNode join;
    // A negative delay must not turn into a negative duration.
    join.delay = -1;
    EXPECT_EQ(join.GetTween().Duration(), 0);
}

TEST_F(LevelEndTest, TheRainbowBarShowsFromLevelTwentyOneAndOtherwiseTakesNoTime) {
    LoadFull();
    auto* popup = Brackwell::Runtime::PopUp::GetDefault<UI::WinPopUp>(true);
    ASSERT_NE(popup, nullptr);
    auto* bar = popup->GetObject().GetComponentInChildren<RainbowProgress>(true);
    ASSERT_NE(bar, nullptr);
    ShowFillRainbowProgressEffect node;
    // Levels 20 and 21 lie on either side of the limit. Below it the step takes no time and leaves
    // the bar hidden, so the chain goes straight on.
    Database::SetLevel(20);
    EXPECT_EQ(node.GetTween().Duration(), 0);
    EXPECT_FALSE(bar->GetObject().ActiveSelf());
    Database::SetLevel(21);
    EXPECT_GT(node.GetTween().Duration(), 2);
    EXPECT_TRUE(bar->GetObject().ActiveSelf());
}

TEST_F(LevelEndTest, ALevelsRewardIsGrantedOnItsFirstWinOnly) {
    Database::SetLevel(5);
    // The milestone is the last level whose reward is settled, so at 4 the reward of level 5 is
    // still owed.
    Database::SetWinLevelMilestone(4);
    WinLose::WinRewardsManager::OnWin();
    EXPECT_TRUE(WinLose::WinRewardsManager::IsRewarded());
    EXPECT_EQ(WinLose::WinRewardsManager::Rewards().size(), 1u);
    EXPECT_EQ(Database::WinLevelMilestone(), 5);
    const int coins = Coins().CurrentCoin();
    // The milestone is now 5, so winning the same level again pays nothing.
    WinLose::WinRewardsManager::OnWin();
    EXPECT_FALSE(WinLose::WinRewardsManager::IsRewarded());
    EXPECT_EQ(Coins().CurrentCoin(), coins);

    // Level 6 is new to the player but has no reward, so the list must be empty and not still hold
    // level 5's.
    Database::SetLevel(6);
    WinLose::WinRewardsManager::OnWin();
    EXPECT_FALSE(WinLose::WinRewardsManager::IsRewarded());
    EXPECT_TRUE(WinLose::WinRewardsManager::Rewards().empty());
}

TEST_F(LevelEndTest, TheCatchUpMovesTheMilestoneWithEachClaimSoLeavingBetweenDisplaysLosesNothing) {
    // At level 21 with the milestone at 4, the rewards of levels 5, 10 and 20 are owed.
    Database::SetLevel(21);
    Database::SetWinLevelMilestone(4);
    const int coins = Coins().CurrentCoin();
    auto& first = Engine::Scene::Create("CatchUp").AddComponent<WinLose::CheckPassedWinRewards>();
    Frames(2);
    EXPECT_EQ(Coins().CurrentCoin(), coins + 50) << "level 5's reward was not claimed";
    // The milestone stops at 9, just short of the next reward at 10, so a fresh start finds levels
    // 10 and 20 still unclaimed.
    EXPECT_EQ(Database::WinLevelMilestone(), 9);
    EXPECT_EQ(first.Queued(), 2u);

    // The player leaves while level 5's display is up: levels 10 and 20 are still owed.
    Engine::Scene::Destroy(first.GetObject());
    Frames(2);
    auto& second = Engine::Scene::Create("CatchUp").AddComponent<WinLose::CheckPassedWinRewards>();
    Frames(2);
    // The new component carries on from 9 and claims level 10 for 100 more: 50 + 100 = 150. The
    // milestone moves to 19, just before level 20.
    EXPECT_EQ(Coins().CurrentCoin(), coins + 150);
    EXPECT_EQ(Database::WinLevelMilestone(), 19);
    // Claiming the display on screen brings up the next reward, 100 for level 20. Nothing is left
    // after it, so the milestone ends at 20, one below the current level.
    GiftPackageDisplay::OnClaimReward();
    EXPECT_EQ(Coins().CurrentCoin(), coins + 250);
    EXPECT_EQ(Database::WinLevelMilestone(), 20);
    EXPECT_EQ(second.Queued(), 0u);
}

TEST_F(LevelEndTest, TheCatchUpStepsThroughTheTableSoAFarStoredLevelStartsAtOnce) {
    const WinLose::WinRewards table = WinLose::WinRewards::Default();
    ASSERT_FALSE(table.rewardsMap.empty());
    // The map is ordered by level, so its last key is the highest level with a reward.
    const int last = table.rewardsMap.rbegin()->first;
    // Walking a billion levels one by one would stall the start; going from one table entry to the
    // next takes a single step here.
    Database::SetLevel(1'000'000'000);
    // One below the last entry leaves exactly one reward owed.
    Database::SetWinLevelMilestone(last - 1);
    auto& catchUp = Engine::Scene::Create("CatchUp").AddComponent<WinLose::CheckPassedWinRewards>();
    Frames(2);
    EXPECT_EQ(catchUp.Queued(), 0u);
    // With no entry left, the milestone goes straight to the level before the current one,
    // 1,000,000,000 - 1.
    EXPECT_EQ(Database::WinLevelMilestone(), 999'999'999) << "the table's last reward was claimed";
}

}  // namespace
}  // namespace Tavimo::Runtime

#include "../board/BoardFixture.h"
#include "session/hud/TargetBar.h"
#include "session/loading/Loading.h"
#include "session/winlose/WinLoseManager.h"

namespace Tavimo::Runtime {
namespace {

using SessionTest = BoardFixture;

TEST_F(SessionTest, TheScoreNeverPassesTheTargetAndTheBarCountsUpToIt) {
    LevelManager& manager = MakeManager();
    auto level = MakeLevel({{0, 0}}, {{}});
    level->totalHexRequired = 10;
    manager.LoadTestLevel(level);
    TargetBar& bar = Engine::Scene::Create("Bar").AddComponent<TargetBar>();
    bar.SetTargetScore(10);
    manager.Progress().AddScore(7);
    manager.Progress().AddScore(7);
    EXPECT_EQ(bar.Score(), 10);
    bar.UpdateScoreUI(0.05f);
    Frames(10);
    const int midway = bar.CurrentScore();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 10);
    // A new count-up starts from what is shown, not from 0.
    bar.UpdateScoreUI(0.05f);
    Frames(1);
    EXPECT_GE(bar.CurrentScore(), midway);
    Frames(60);
    EXPECT_EQ(bar.CurrentScore(), 10);

    level->totalHexRequired = 0;
    manager.LoadTestLevel(level);
    bar.SetTargetScore(0);
    manager.Progress().AddScore(5);
    EXPECT_EQ(bar.Score(), 0);
    EXPECT_EQ(bar.RemainBarFill(), 0);
}

// The rules read the board session's record, so a scene with no score bar still wins and loses its levels.
TEST_F(SessionTest, ALevelIsWonAndLostWithNoHud) {
    using enum HexColor;
    Engine::Tracked owner;
    int wins = 0;
    int losses = 0;
    WinLoseManager::OnWin.Subscribe(owner, [&wins] { ++wins; });
    WinLoseManager::OnLose.Subscribe(owner, [&losses] { ++losses; });
    LevelManager& manager = MakeManager();
    Engine::Scene::Create("Rules").AddComponent<WinLoseManager>();
    ASSERT_EQ(TargetBar::Instance(), nullptr);
    LoseStrategy rule{Engine::Audio()};
    auto play = [&manager](int tile, const std::vector<HexColor>& colors) {
        Stack(manager, tile, colors);
        manager.QueueCheck(*(*manager.GetBoardEntity())[tile]);
        Settle(manager);
    };

    // Two stacks of five reds merge and clear: that meets a target of 10.
    auto level = MakeLevel({{0, 0}, {1, 0}, {2, 0}}, {{1}, {0, 2}, {1}});
    level->totalHexRequired = 10;
    manager.LoadTestLevel(level);
    Stack(manager, 0, {RED, RED, RED, RED, RED});
    play(1, {RED, RED, RED, RED, RED});
    EXPECT_EQ(manager.Progress().Score(), 10);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);

    // A limit derived from the target of 10 gives one move; once it is used, a settled board is lost.
    Configure({{"maxMoves", 0}});
    manager.LoadTestLevel(level);
    ASSERT_EQ(manager.MaxMoves(), 1);
    EXPECT_EQ(manager.Progress().Score(), 0);
    play(0, {BLUE});
    EXPECT_EQ(losses, 0) << "lost with a move left";
    manager.Progress().AddMove(1);
    play(2, {GREEN});
    EXPECT_EQ(rule.CheckLoseState(), LoseState::OutOfMove);
    EXPECT_EQ(losses, 1);

    // With no free tile the level is lost whatever the moves say.
    Configure({});
    manager.LoadTestLevel(level);
    Stack(manager, 0, {BLUE});
    Stack(manager, 1, {GREEN});
    play(2, {BLUE});
    EXPECT_EQ(rule.CheckLoseState(), LoseState::OutOfSpace);
    EXPECT_EQ(losses, 2);
    EXPECT_EQ(wins, 1);
}

TEST_F(SessionTest, ClosingTheCurtainRestartsItsBarAndASecondLoadWaitsForNone) {
    Engine::Object& curtain = Engine::Templates::Instantiate(std::string_view("Loading"));
    Frames(2);
    Loading& loading = *curtain.GetComponent<Loading>();
    Frames(120);
    EXPECT_EQ(loading.Progress(), 1);
    EXPECT_FALSE(loading.Covering());
    loading.FakeProgress(0.5f, 1, Engine::Ease::Linear);
    Frames(20);
    EXPECT_GT(loading.Progress(), 0);
    loading.Close();
    EXPECT_EQ(loading.Progress(), 0);

    int started = 0;
    Engine::Tracked owner;
    Loading::OnStartLoadScene.Subscribe(owner, [&started] { ++started; });
    loading.LoadScene("Nowhere", std::function<void()>{});
    EXPECT_TRUE(loading.Busy());
    loading.LoadScene("Elsewhere", std::function<void()>{});
    EXPECT_EQ(started, 1) << "a load during a load was not ignored";
}

}  // namespace
}  // namespace Tavimo::Runtime

#include "../board/BoardFixture.h"
#include "session/hud/TargetBar.h"
#include "session/loading/Loading.h"

namespace Tavimo::Runtime {
namespace {

using SessionTest = BoardFixture;

TEST_F(SessionTest, TheScoreNeverPassesTheTargetAndTheBarCountsUpToIt) {
    TargetBar& bar = Engine::Scene::Create("Bar").AddComponent<TargetBar>();
    bar.SetTargetScore(10);
    bar.AddScore(7);
    bar.AddScore(7);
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

    bar.SetTargetScore(0);
    bar.AddScore(5);
    EXPECT_EQ(bar.Score(), 0);
    EXPECT_EQ(bar.RemainBarFill(), 0);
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

#include "BoardFixture.h"
#include "board/effects/BoardPools.h"
#include "board/input/BoundingBox.h"
#include "board/input/InputInGame.h"
#include "board/input/MoveBoundingBox.h"
#include "board/input/RotateLevel2.h"
#include "board/spawner/SpawnerEntity.h"
#include "board/view/GameViewManager.h"
#include "board/view/HexShapeEffect.h"
#include "board/view/RequirementVisuals.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "framework/popups/PopUp.h"
#include "framework/widgets/InputBlockers.h"
#include "session/hud/StartLevelEvent.h"
#include "session/hud/TargetBar.h"
#include "session/results/WinPopUp.h"

namespace Tavimo::Runtime {
namespace {

TEST(PlayRules, TurnsSettleOnTheNearestSixthWithHalvesToTheEvenOne) {
    const std::pair<float, float> cases[] = {{29, 0}, {31, 60}, {30, 0}, {90, 120}, {355, 360}, {150, 120}};
    for (const auto& [target, settled] : cases) {
        EXPECT_EQ(RotateLevel2::SettleAngle(target), settled) << target;
    }
    // A board at 350 settles on 360 forwards, one at 10 on 0 directly.
    EXPECT_EQ(RotateLevel2::SettleStart(350, 360), 350);
    EXPECT_EQ(RotateLevel2::SettleStart(10, 0), 10);
    EXPECT_EQ(RotateLevel2::SettleStart(350, 0), -10);
}

TEST(PlayRules, PiecesGoBackToThePoolOnAWholeSixth) {
    const std::pair<float, float> cases[] = {{89, 60}, {91, 120}, {90, 60}, {0, 0}, {359, 360}, {-30, 300}};
    for (const auto& [yaw, snapped] : cases) {
        EXPECT_EQ(HexEntityPool::SnapYaw(yaw), snapped) << yaw;
    }
}

TEST(PlayRules, ImpactGrowsWithTheClearedStack) {
    const std::pair<int, StackImpactType> cases[] = {{14, StackImpactType::Normal},    {15, StackImpactType::Star},
                                                     {20, StackImpactType::Star},      {21, StackImpactType::Explosion},
                                                     {26, StackImpactType::Explosion}, {27, StackImpactType::Lighting}};
    for (const auto& [stack, type] : cases) {
        EXPECT_EQ(StackImpactPool::GetType(stack), type) << stack;
    }
}

TEST(PlayRules, BoxesSitSideBySideAndLargeBoardsZoomOut) {
    EXPECT_FLOAT_EQ(SpawnerEntity::BoxX(0, 3), -1.35f);
    EXPECT_FLOAT_EQ(SpawnerEntity::BoxX(1, 3), 0);
    EXPECT_FLOAT_EQ(SpawnerEntity::BoxX(2, 3), 1.35f);
    // Within 5 x 5.5 the scene's size stays; past it the larger overflow decides.
    EXPECT_FLOAT_EQ(GameViewManager::FitSize(5, 4, 5, 5, 5.5f), 5);
    EXPECT_FLOAT_EQ(GameViewManager::FitSize(5, 10, 5.5f, 5, 5.5f), 10);
    EXPECT_FLOAT_EQ(GameViewManager::FitSize(5, 6, 11, 5, 5.5f), 10);
}

/// The level scene itself, with a small level loaded into it.
class LevelSceneTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Engine::Templates::Instantiate(std::string_view("InGame"));
        Frames(2);
    }

    LevelManager& Load(std::shared_ptr<Level> level) {
        LevelManager& manager = *LevelManager::Instance();
        manager.LoadTestLevel(std::move(level));
        Frames(40);
        return manager;
    }

    static SpawnerEntity& Spawner(LevelManager& manager) {
        return *dynamic_cast<SpawnerEntity*>(manager.GetSpawnerEntity());
    }
};

TEST_F(LevelSceneTest, ACommittedStackBlocksItsTileUntilItLandsAndTheRowRefillsAfterTheLastBox) {
    LevelManager& manager = Load(MakeLevel({{0, 0}, {4, 0}, {8, 0}, {0, 4}}, {{}, {}, {}, {}}));
    SpawnerEntity& spawner = Spawner(manager);
    const std::vector<BoundingBox*> boxes = spawner.Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        BoundingBox& box = *boxes[i];
        TileEntity& tile = *(*manager.GetBoardEntity())[i];
        const int pieces = static_cast<int>(box.Entities().size());
        ASSERT_GT(pieces, 0);
        MoveBoundingBox::CompleteMove(box, tile);
        // The model moves at once; the tile holds its placing block until the drop has played.
        EXPECT_EQ(tile.Count(), pieces);
        EXPECT_TRUE(box.Empty());
        EXPECT_TRUE(tile.IsBlocking());
        Frames(1);
        if (i < 2) {
            EXPECT_TRUE(box.Empty()) << "refilled before the last box was placed";
        }
        Frames(60);
        EXPECT_FALSE(tile.IsBlocking());
    }
    for (BoundingBox* box : boxes) {
        EXPECT_FALSE(box->Empty());
    }
}

TEST_F(LevelSceneTest, AReleaseJustBesideATileFindsItByTheCornersAround) {
    LevelManager& manager = Load(MakeLevel({{0, 0}}, {{}}));
    const BoardEntity& board = *manager.GetBoardEntity();
    const Engine::Vector3 centre = board[0]->GetTransform().Position();
    EXPECT_EQ(MoveBoundingBox::Candidate(board, centre + Engine::Vector3(0.62f, 0, 0)), board[0]);
    EXPECT_EQ(MoveBoundingBox::Candidate(board, centre + Engine::Vector3(3, 0, 0)), nullptr);
    Stack(manager, 0, {HexColor::RED});
    EXPECT_EQ(MoveBoundingBox::Candidate(board, centre), nullptr) << "an occupied tile took a stack";
}

TEST_F(LevelSceneTest, AWinBlocksTheLevelsInputUntilTheWinPopupTakesOver) {
    auto level = MakeLevel({{0, 0}, {4, 0}}, {{}, {}});
    level->totalHexRequired = 10;
    LevelManager& manager = Load(level);
    auto* blocker = UI::BlockUIInGame::Instance();
    auto* bar = TargetBar::Instance();
    ASSERT_NE(blocker, nullptr);
    ASSERT_NE(bar, nullptr);
    // The level-start banner hands its cached score to the bar when it ends; a win comes after it.
    Frames(400);
    EXPECT_FALSE(blocker->GetObject().ActiveSelf());
    manager.Progress().AddScore(10);
    Engine::Signals::Broadcast(BoardSignal{});
    EXPECT_TRUE(blocker->GetObject().ActiveSelf());
    EXPECT_TRUE(manager.stopCheckQueue);
    Frames(1);
    EXPECT_TRUE(blocker->GetObject().ActiveSelf()) << "input came back before the bar had filled";
    bar->UpdateScoreUI(0.01f);
    Frames(60);
    // The chain has started: the win popup covers the level, and the registry held input while it came.
    auto* popup = Brackwell::Runtime::PopUp::GetDefault<UI::WinPopUp>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->GetObject().ActiveSelf());
    EXPECT_FALSE(blocker->GetObject().ActiveSelf());
    Load(MakeLevel({{0, 0}}, {{}}));
    EXPECT_FALSE(blocker->GetObject().ActiveSelf());
}

// A stack still held when a new level begins is let go: the level's input no longer counts it as moving.
TEST_F(LevelSceneTest, AStackHeldWhenANewLevelBeginsIsLetGo) {
    LevelManager& manager = Load(MakeLevel({{0, 0}, {4, 0}}, {{}, {}}));
    auto* input = Engine::Scene::Find<InputInGame>();
    ASSERT_NE(input, nullptr);
    const BoundingBox& box = *Spawner(manager).Boxes().front();
    const Engine::Vector3 screen = Engine::World::Camera::Main()->WorldToScreenPoint(box.GetTransform().Position());
    Engine::UI::PointerData press;
    press.position = {screen.x, screen.y};
    input->OnPointerDown(press);
    ASSERT_TRUE(MoveBoundingBox::isMoving) << "the stack is picked up";
    Load(MakeLevel({{0, 0}}, {{}}));
    EXPECT_FALSE(MoveBoundingBox::isMoving);
}

// The win waits for the bar, which counts a clear when its hexagon lands on it: a hexagon gone in mid-flight still
// lets the bar count the clear, or the level would stay covered after the win.
TEST_F(LevelSceneTest, AClearWhoseHexagonIsGoneInMidFlightStillFillsTheBar) {
    auto level = MakeLevel({{0, 0}, {4, 0}}, {{}, {}});
    level->totalHexRequired = 10;
    LevelManager& manager = Load(level);
    Frames(400);
    TargetBar* bar = TargetBar::Instance();
    ASSERT_NE(bar, nullptr);
    StartEatSignal eat;
    eat.tileEntity = (*manager.GetBoardEntity())[0];
    eat.hexColor = HexColor::RED;
    eat.amount = 10;
    eat.timeEat = 0.5f;
    Engine::Signals::Broadcast(eat, &manager);
    Frames(48);
    auto* flying = Engine::Scene::Find<HexShapeEffect>();
    ASSERT_NE(flying, nullptr) << "the hexagon is on its way";
    Engine::Scene::Destroy(flying->GetObject());
    Frames(120);
    EXPECT_EQ(bar->RemainBarFill(), 0);
}

// During a merge the rest of the level is covered but the board and boosters stay above the cover: a stack may be
// dropped while pieces fly. The settled board frees the input; a win with a full bar hands it to the win popup.
TEST_F(LevelSceneTest, AMergeCoversTheLevelButNotTheBoardAndAClearFeedsThePiecePool) {
    auto* blocker = UI::BlockUIInGame::Instance();
    auto* pool = PoolManagerInGame<HexEntity>::Instance();
    ASSERT_NE(blocker, nullptr);
    ASSERT_NE(pool, nullptr);
    const auto* input = Engine::Scene::FindObject("Input")->GetComponent<Engine::UI::Canvas>();
    ASSERT_NE(input, nullptr);
    const int inputOrder = input->SortingOrder();
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won);
        auto level = MakeLevel({{0, 0}, {1, 0}}, {{1}, {0}});
        level->totalHexRequired = won ? 0 : 1000;
        LevelManager& manager = Load(level);
        const size_t waiting = pool->Waiting();
        Stack(manager, 0, std::vector(5, HexColor::RED));
        Stack(manager, 1, std::vector(5, HexColor::RED));
        manager.QueueCheck(*(*manager.GetBoardEntity())[0]);
        EXPECT_TRUE(blocker->GetObject().ActiveSelf());
        EXPECT_EQ(input->SortingOrder(), UI::BlockUIInGame::INPUT_ORDER_ABOVE);
        Settle(manager);
        EXPECT_FALSE(blocker->GetObject().ActiveSelf());
        EXPECT_EQ(Brackwell::Runtime::PopUp::BlockCount() > 0, won) << "the win popup's show does not hold input";
        EXPECT_EQ(pool->Waiting(), waiting + 10) << "the cleared pieces were not kept for reuse";
    }
    Load(MakeLevel({{0, 0}}, {{}}));
    EXPECT_FALSE(blocker->GetObject().ActiveSelf());
    EXPECT_EQ(input->SortingOrder(), inputOrder);
}

TEST_F(LevelSceneTest, TheScoreBarIsSetUpBeforeTheLevelStartNoticeEvenAfterAnUndo) {
    auto level = MakeLevel({{0, 0}}, {{}});
    level->totalHexRequired = 40;
    LevelManager& manager = Load(level);
    manager.Progress().AddScore(7);
    manager.SaveToUndo();
    manager.Progress().AddScore(5);
    int heardScore = -1;
    Engine::Tracked owner;
    StartLevelEvent::OnCompleteEvents.Subscribe(owner, [&heardScore] { heardScore = TargetBar::Instance()->Score(); });
    ASSERT_TRUE(manager.LoadUndo());
    EXPECT_EQ(heardScore, 7);
}

/// A goal counter whose icon a test can move.
class TestCounter : public TargetRequirementVisual {
public:
    void Aim(Engine::Transform& icon) { targetEffect = &icon; }
};

TEST_F(LevelSceneTest, AGoalCounterMadeWithoutALevelStartStillKnowsWhereItsIconIs) {
    // After an undo the counters are rebuilt and no level-start banner shows the HUD again.
    Engine::Object& canvas = Engine::Scene::Create<Engine::UI::RectTransform>("Canvas");
    canvas.AddComponent<Engine::UI::Canvas>();
    Engine::Object& icon = Engine::Scene::Create<Engine::UI::RectTransform>("Icon", &canvas);
    auto& rect = dynamic_cast<Engine::UI::RectTransform&>(icon.GetTransform());
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetAnchoredPosition({200, -300});
    TestCounter& counter = icon.AddComponent<TestCounter>();
    counter.Aim(icon.GetTransform());
    Frames(1);
    const Engine::Vector3 first = counter.TargetPosition();
    EXPECT_GT(glm::length(first), 0.1f) << "the flight would go to the world's origin";
    rect.SetAnchoredPosition({800, -300});
    Frames(1);
    EXPECT_GT(glm::distance(counter.TargetPosition(), first), 0.1f) << "the target was not read when asked";
}

}  // namespace
}  // namespace Tavimo::Runtime

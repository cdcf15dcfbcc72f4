/*
 * Pins down the rules of single tiles and pieces: how runs of colour are counted and cleared, how
 * blockers pair up, when the count label shows, where things lie on the grid, and how the palette
 * is kept. Tile tests build a two-tile board and work on tile 0 directly, without starting a merge
 * check, so what they see comes from the tile alone. Effects that play over time need frames
 * stepped before they are checked; the others are checked at once.
 */
#include "BoardFixture.h"
#include "board/level/BoardHelper.h"
#include "board/pieces/GameSetting.h"
#include "board/pieces/Hexagon.h"
#include "board/requirements/LevelRequirementManager.h"
#include "engine/signals/Signals.h"
#include "engine/world/MaterialLibrary.h"
#include "framework/resources/Resource.h"

namespace Tavimo::Runtime {
namespace {

using enum HexColor;

class PiecesAndTilesTest : public BoardFixture {
protected:
    // Each call builds another manager and board, and `manager` then points to the newest. Colours
    // go bottom first, and the linked tile 1 stays empty. The scene owns the objects, so the
    // reference holds only until the scene is cleared.
    TileEntity& OneTile(const std::vector<HexColor>& colours) {
        manager = &MakeManager();
        manager->LoadTestLevel(MakeLevel({{0, 0}, {1, 0}}, {{1}, {0}}));
        Stack(*manager, 0, colours);
        return *(*manager->GetBoardEntity())[0];
    }

    LevelManager* manager = nullptr;
};

TEST_F(PiecesAndTilesTest, RunsAreCountedFromTheTop) {
    // Equal colours count as one run only when they touch: RED, BLUE, RED RED makes three.
    EXPECT_EQ(OneTile({RED, BLUE, RED, RED}).ColorCount(), 3);
    EXPECT_EQ(OneTile({RED, GREEN, GREEN}).TopColorCount(), 2);
    EXPECT_EQ(OneTile({RED, BLACK, BLACK}).ColorCount(), 1);  // a black run on top is not counted
    EXPECT_EQ(OneTile({}).ColorCount(), 0);
    std::vector<HexColor> nine(9, RED);
    // Twelve pieces lie here, but the top run is nine: the length of the run decides about a
    // clear, not the height of the stack.
    nine.insert(nine.begin(), {BLUE, BLUE, BLUE});
    EXPECT_FALSE(OneTile(nine).IsEat());
}

// Twelve with the top ten red: ten clear, two blue stay, and the stack is short at once.
TEST_F(PiecesAndTilesTest, AClearTakesTheWholeTopRunAtOnce) {
    std::vector<HexColor> colours(10, RED);
    colours.insert(colours.begin(), {BLUE, BLUE});
    TileEntity& tile = OneTile(colours);
    ASSERT_TRUE(tile.IsEat());
    std::vector<StartEatSignal> sent;
    Engine::Tracked owner;
    Engine::Signals::Subscribe<StartEatSignal>(owner, [&](const StartEatSignal& signal) { sent.push_back(signal); });
    tile.Eat();
    EXPECT_EQ(tile.Colors(), (std::vector{BLUE, BLUE}));
    // The pieces have left the tile by now, but the signal is only looked for after two frames, so
    // listeners must not expect to find the cleared pieces on the tile.
    Frames(2);
    ASSERT_EQ(sent.size(), 1u);
    // The index is that of the lowest cleared piece, which equals the number of pieces left: two
    // blue ones at 0 and 1, the clear from 2 to 11.
    EXPECT_EQ(sent[0].startStackIndex, 2);
    EXPECT_EQ(sent[0].amount, 10);
    // 0.15 + (2 * 10 + 1) * 0.05 = 1.2 seconds. The 120 frames stepped below are 2 seconds, enough
    // for the clear to end and free the tile.
    EXPECT_FLOAT_EQ(sent[0].timeEat, 1.2f);
    EXPECT_TRUE(tile.IsBlocking());  // no stack until the clear has played
    Frames(120);
    EXPECT_FALSE(tile.IsBlocking());
    EXPECT_EQ(TileEntity::ImpactFor(15), TileEntity::StackImpact::Star);
    EXPECT_EQ(TileEntity::ImpactFor(14), TileEntity::StackImpact::Normal);
    EXPECT_EQ(TileEntity::ImpactFor(27), TileEntity::StackImpact::Lighting);
}

TEST_F(PiecesAndTilesTest, BlockersTellTheFirstKeyAndTheLast) {
    Blocker<PlacingBlockKey> blocker;
    Engine::Tracked owner;
    std::vector<std::string> told;
    blocker.OnBlocked.Subscribe(owner, [&](PlacingBlockKey) { told.push_back("blocked"); });
    blocker.OnUnblocked.Subscribe(owner, [&](PlacingBlockKey) { told.push_back("free"); });
    blocker.Block(PlacingBlockKey::Eat);
    // The same key is blocked twice, so it takes two unblocks to free it; only the first block and
    // the last unblock are told.
    blocker.Block(PlacingBlockKey::Eat);
    blocker.Unblock(PlacingBlockKey::Eat);
    EXPECT_TRUE(blocker.IsBlocking());
    blocker.Unblock(PlacingBlockKey::Eat);
    EXPECT_FALSE(blocker.IsBlocking());
    // One unblock too many: the blocker stays free, logs an error and still tells "free" again, so
    // a subscriber has to bear hearing it twice.
    blocker.Unblock(PlacingBlockKey::Eat);
    EXPECT_EQ(told, (std::vector<std::string>{"blocked", "free", "free"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Not found key PlacingBlockKey.Eat");
}

TEST_F(PiecesAndTilesTest, TheCountLabelShowsAtOnceOnlyAfterAPlacement) {
    TileEntity& tile = OneTile({RED, RED});
    auto& label = *tile.GetObject().Find("Count/Label");
    tile.ShowCountBlocker.Block(ShowCountBlockKey::PerformMove);
    tile.ShowCountBlocker.Block(ShowCountBlockKey::PlaceStack);
    EXPECT_EQ(label.GetTransform().LocalScale().x, 0);
    tile.ShowCountBlocker.Unblock(ShowCountBlockKey::PerformMove);
    tile.ShowCountBlocker.Unblock(ShowCountBlockKey::PlaceStack);
    // PlaceStack was the last key released, so the label has its full size with no frame stepped.
    // In the second round PerformMove is released last, and the label is still growing at the same
    // point.
    EXPECT_EQ(label.GetTransform().LocalScale().x, 1);
    EXPECT_EQ(tile.GetObject().Find("Count/Label")->GetComponent<Engine::UI::Label>()->GetText(), "2");
    tile.ShowCountBlocker.Block(ShowCountBlockKey::PlaceStack);
    tile.ShowCountBlocker.Block(ShowCountBlockKey::PerformMove);
    tile.ShowCountBlocker.Unblock(ShowCountBlockKey::PlaceStack);
    tile.ShowCountBlocker.Unblock(ShowCountBlockKey::PerformMove);
    EXPECT_LT(label.GetTransform().LocalScale().x, 1);  // scales in
}

TEST_F(PiecesAndTilesTest, GridAndHexagonGeometry) {
    const Engine::Vector3 origin = BoardHelper::BoardPosition({2, 3});
    const Engine::Vector3 tile = BoardHelper::TilePosition({0, 0}) - origin;
    EXPECT_NEAR(tile.x, -0.85650f, 1e-4f);
    EXPECT_NEAR(tile.z, -1.48090f, 1e-4f);
    EXPECT_NEAR(BoardHelper::TilePosition({1, 0}).z, -0.49363f, 1e-4f);
    // Columns 1 and -1 have to share one z. In C++ -1 % 2 is -1, so a parity test that compares
    // with 1 would treat the left column differently.
    EXPECT_NEAR(BoardHelper::TilePosition({-1, 0}).z, -0.49363f, 1e-4f);
    EXPECT_NEAR(BoardHelper::StackPosition(Engine::Vector3(0), 2).y, 0.275f, 1e-5f);

    const auto hexagon = Hexagon::Vertices(1);
    EXPECT_NEAR(hexagon[1].z, std::sqrt(3.0f) / 2, 1e-5f);
    EXPECT_TRUE(Hexagon::IsInsideOxz(hexagon, {0, 0, 0}));
    // The height of 7 plays no part, as only x and z are compared.
    EXPECT_TRUE(Hexagon::IsInsideOxz(hexagon, {0.5f, 7, 0}));
    // This point lies within the hexagon's bounding box, 1 by 0.866 from the centre, but beyond
    // its slanted edge, so a box test would wrongly take it.
    EXPECT_FALSE(Hexagon::IsInsideOxz(hexagon, {0.95f, 0, 0.5f}));

    Map single;
    single.Tiles.push_back(std::make_shared<Tile>());
    // A single tile keeps the same margin of 0.57 at each angle.
    for (const float angle : {0.0f, 60.0f, 135.0f}) {
        const MapBounds bounds = MapExtensions::GetBounds(single, angle);
        EXPECT_NEAR(bounds.up, 0.57f, 1e-5f);
        EXPECT_NEAR(bounds.left, 0.57f, 1e-5f);
    }
}

TEST_F(PiecesAndTilesTest, PalettesClampAndSaveOnlyAChange) {
    Brackwell::Runtime::Resource<int>::Save(DefaultGameSetting::PALETTE_KEY, 99);
    DefaultGameSetting setting;
    const int last = static_cast<int>(setting.Palettes().size()) - 1;
    // At least three palettes are needed: the steps below go from the last one to 0 and then to 1,
    // and each has to be a real change.
    ASSERT_GE(last, 2);
    EXPECT_EQ(setting.PaletteIndex(), last);
    EXPECT_EQ(Brackwell::Runtime::Resource<int>::Load(DefaultGameSetting::PALETTE_KEY, 0), 99);  // clamped, not stored
    int changes = 0;
    Engine::Tracked owner;
    Engine::Signals::Subscribe<PaletteChangedSignal>(owner, [&](const PaletteChangedSignal&) { ++changes; });
    setting.SetPaletteIndex(last);
    EXPECT_EQ(changes, 0);
    // -3 is clamped to 0, which differs from the current index, so it is announced and stored. The
    // fallback of 9 in the load below tells a stored 0 from a missing value.
    setting.SetPaletteIndex(-3);
    EXPECT_EQ(setting.PaletteIndex(), 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Brackwell::Runtime::Resource<int>::Load(DefaultGameSetting::PALETTE_KEY, 9), 0);
    const auto* red = Engine::World::MaterialLibrary::Find(setting.GetHexMaterial(RED));
    ASSERT_TRUE(red);
    EXPECT_EQ(red->Properties().baseColor, *setting.Palettes()[0].ColorMap.Get(RED));

    // The next level scene loads the pieces' materials again: the palette chosen stays in force over them.
    setting.SetPaletteIndex(1);
    Engine::World::MaterialLibrary::Load("pieces");
    // `red` was found before the reload and is read again here, so the reload has to update that
    // material in place. The next check makes sure the two palettes differ in red; otherwise this
    // one would prove nothing.
    EXPECT_EQ(red->Properties().baseColor, *setting.Palettes()[1].ColorMap.Get(RED));
    EXPECT_NE(*setting.Palettes()[1].ColorMap.Get(RED), *setting.Palettes()[0].ColorMap.Get(RED));
}

}  // namespace
}  // namespace Tavimo::Runtime

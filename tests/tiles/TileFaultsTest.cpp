/*
 * Drives single tile kinds into edge states: more health than a figure has layers, a store taken
 * between two steps of a rule, a lock still bursting on a full board, periods longer than a table,
 * and level files that lack a member. The played tests set source.tweak first and then call Start,
 * because the tweak is applied while the level loads. Where a test must stop inside a short window
 * it steps frame by frame instead of settling the board. The validator and the level reader are
 * called directly on data built by hand.
 */
#include "board/level/LevelSource.h"
#include "board/level/SavedLevelValidator.h"
#include "engine/assets/Assets.h"
#include "framework/services/Service.h"
#include "session/winlose/WinLoseManager.h"
#include "tiles/KindFixture.h"
#include "tiles/colortile/ColorTile.h"
#include "tiles/common/ReverseFiller.h"
#include "tiles/moragora/MoragoraTile.h"
#include "tiles/reverse/ReverseTile.h"
#include "tiles/runestone/RuneTile.h"
#include "tiles/wood/WoodTile.h"

namespace Tavimo::Runtime {
namespace {

using enum HexColor;

using TileFaultsTest = KindFixture;

TEST_F(TileFaultsTest, AFigureWithMoreHealthThanLayersShowsThemAllAndFallsWithoutRunningPastThem) {
    source.tweak = [](Level& level) { dynamic_cast<RuneTile&>(*level.map.Tiles[0]).stoneHealth = 7; };
    Start("runestone");
    auto& rune = dynamic_cast<RuneTileEntity&>(Tile(0));
    ASSERT_NE(rune.Figure(), nullptr);
    // State rises as layers go, so a figure with health to spare must start at 0 and not below it.
    EXPECT_EQ(rune.Figure()->CurrentState(), 0) << "every layer shows";
    // Seven clears take the health from 7 to 0, one each and in either colour; the goal counts the
    // fall once, not the hits.
    for (int hit = 0; hit < 7; ++hit) {
        ClearBeside(hit % 2 ? RED : BLUE);
    }
    EXPECT_EQ(rune.StoneHealth(), 0);
    EXPECT_EQ(Claimed(), 1);
}

/// A stored board whose only room is the kind's cell, in the stored state given.
struct OnlyRoom {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores.
    std::string name;
    std::shared_ptr<Tile> tile;
    // Must be the Saved type of the same kind as the tile, since the validator gets the two as a
    // pair.
    std::shared_ptr<Tile::Saved> state;
    // The verdict expected from the validator.
    bool playable;
};

class StoredRoom : public TileFaultsTest, public testing::WithParamInterface<OnlyRoom> {};

// Tile 1 holds a stack and so offers no room, which leaves the verdict to tile 0, the cell under
// test.
TEST_P(StoredRoom, CountsTheKindsCellAsFreeExactlyWhenItCouldTakeAStack) {
    const OnlyRoom& room = GetParam();
    Level level;
    level.name = "L";
    // Runtime:: is needed because the fixture has a member function named Tile, which hides the
    // type inside a test body.
    auto full = std::make_shared<Runtime::Tile>();
    full->coordinate = {1, 0};
    level.map.Tiles = {room.tile, full};
    Level::Saved saved;
    saved.Id = "L";
    // States stand in the order of the map's tiles: the first belongs to the kind, the second to
    // the plain tile.
    saved.tiles = {room.state, std::make_shared<Runtime::Tile::Saved>()};
    saved.stack[1] = {RED, RED};
    EXPECT_EQ(SavedLevelValidator().Validate(level, saved), room.playable);
}

// A stored wood tile with this many planks left; with 0 the cell counts as cleared.
std::shared_ptr<WoodTile::Saved> Planks(int count) {
    auto saved = std::make_shared<WoodTile::Saved>();
    saved->WoodCount = count;
    return saved;
}
// Keeps turnToHide at 8 so that only the state varies: 9, past it, is expected to leave the cell
// free, and 5, short of it, is not.
std::shared_ptr<MoragoraTile::Saved> Soil(int state) {
    auto saved = std::make_shared<MoragoraTile::Saved>();
    saved->moragoraState = state;
    saved->turnToHide = 8;
    return saved;
}

INSTANTIATE_TEST_SUITE_P(ClearedAndCovered, StoredRoom,
                         testing::Values(OnlyRoom{"ClearedWood", std::make_shared<WoodTile>(), Planks(0), true},
                                         OnlyRoom{"WoodLeft", std::make_shared<WoodTile>(), Planks(1), false},
                                         OnlyRoom{"SunkSoil", std::make_shared<MoragoraTile>(), Soil(9), true},
                                         OnlyRoom{"SoilAfterTheScream", std::make_shared<MoragoraTile>(), Soil(5),
                                                  false}),
                         [](const testing::TestParamInfo<OnlyRoom>& info) { return info.param.name; });

TEST_F(TileFaultsTest, AStoreTakenBetweenTheGrowingClearAndTheScreamKeepsTheScreamAndItsCount) {
    // Starts the soil one clear away from grown, so a single run of ten brings the scream on.
    source.tweak = [](Level& level) { dynamic_cast<MoragoraTile&>(*level.map.Tiles[0]).moragoraState = 1; };
    Start("moragora");
    auto* soil = dynamic_cast<MoragoraTileEntity*>(&Tile(0));
    // ClearBeside would settle the board and give no say over the frame where play stops, so the
    // clear is only queued here.
    Stack(*manager, 1, std::vector<HexColor>(10, RED));
    manager->QueueCheck(Tile(1));
    // The bound turns a soil that never grows into a failed assertion below instead of an endless
    // loop.
    for (int i = 0; i < 600 && !soil->ShouldPerform(); ++i) {
        Frames(1);
    }
    ASSERT_TRUE(soil->ShouldPerform()) << "grown, with its scream to come";
    // Destroys the board that soil points into, so from here on the tile is looked up afresh.
    SaveAndRestore();
    Frames(200);
    EXPECT_EQ(Claimed(), 1) << "the restored moragora screamed and counted";
    EXPECT_EQ(dynamic_cast<MoragoraTileEntity&>(Tile(0)).MoragoraState, 2);
}

TEST_F(TileFaultsTest, AFullBoardButForATileAlreadyOpeningIsNotLost) {
    // Lowers the lock's need to one run of ten, so the single clear below is enough to open it.
    source.tweak = [](Level& level) { dynamic_cast<ColorTile&>(*level.map.Tiles[0]).point = 10; };
    Start("colortile");
    // Tops alternate round the ring, so that nothing merges and every other tile stays full.
    for (int tile = 1; tile <= 6; ++tile) {
        // The last colour is the top: yellow on tiles 1, 3 and 5, violet on 2, 4 and 6, so the
        // ring closes from 6 to 1 without equal neighbours.
        Stack(*manager, tile, {RED, tile % 2 ? YELLOW : VIOLET});
    }
    Stack(*manager, 1, std::vector<HexColor>(10, BLUE));
    manager->QueueCheck(Tile(1));
    auto& lock = dynamic_cast<ColorTileEntity&>(Tile(0));
    // Steps by frame to catch the lock after it has filled but before it has opened.
    for (int i = 0; i < 300 && !lock.IsUnlocking(); ++i) {
        Frames(1);
    }
    ASSERT_TRUE(lock.IsUnlocking());
    ASSERT_FALSE(lock.Available()) << "it still refuses stacks while its lock bursts";
    // Rules out a free ring tile, so that the NONE below can rest on the bursting lock alone.
    for (int tile = 1; tile <= 6; ++tile) {
        ASSERT_FALSE(LoseStrategy::FreeForLoseTest(Tile(tile))) << "tile " << tile << " holds a stack";
    }
    EXPECT_TRUE(LoseStrategy::FreeForLoseTest(lock));
    EXPECT_EQ(LoseStrategy(Engine::Audio{}).CheckLoseState(), LoseState::NONE);
}

TEST_F(TileFaultsTest, APeriodLongerThanTheRingsTableFillsInEvenSteps) {
    // The table has four entries, indices 0 to 3, and so covers a period of at most 3 moves.
    Engine::Object& ring =
        Engine::Templates::Instantiate(Engine::Json::Parse(R"({"name": "Ring", "components": [{"$type": "ReverseFiller",
                                "fillAmountByIndex": [0, 0.3, 0.7, 1]}]})"));
    ReverseFiller& filler = *ring.GetComponent<ReverseFiller>();
    // Even steps would give 1/3 for the first count, so 0.3 can only come from the table.
    filler.SetSteps(3);
    EXPECT_FLOAT_EQ(filler.FillAmount(1), 0.3f) << "a table that covers the period is used";
    // Ten moves run past the table: count 4 gives 4/10, and counts outside 0 to 10 are held at
    // empty or full.
    filler.SetSteps(10);
    EXPECT_FLOAT_EQ(filler.FillAmount(4), 0.4f);
    EXPECT_FLOAT_EQ(filler.FillAmount(10), 1.0f);
    EXPECT_FLOAT_EQ(filler.FillAmount(12), 1.0f) << "a count past the period stays full";
    EXPECT_FLOAT_EQ(filler.FillAmount(-1), 0.0f);

    // The same long period in play, where the tile draws its count on every move up to the
    // twelfth.
    source.tweak = [](Level& level) { dynamic_cast<ReverseTile&>(*level.map.Tiles[0]).turns = 12; };
    Start("reverse");
    Stack(*manager, 0, {RED, BLUE});
    for (int move = 0; move < 12; ++move) {
        for (const auto& tile : manager->GetBoardEntity()->TileEntities) {
            if (auto* affected = dynamic_cast<IEndTurnAffected*>(tile.Get())) {
                affected->OnEndTurn();
            }
        }
        manager->QueueCheck(Tile(1));
        Settle(*manager);
    }
    // A second flip would bring back RED, BLUE, so this order also shows that the stack did not
    // turn twice.
    EXPECT_EQ(Tile(0).Colors(), (std::vector<HexColor>{BLUE, RED})) << "flipped on the twelfth move";
}

TEST_F(TileFaultsTest, AKindWithAPeriodOfMovesIsRefusedWithoutOne) {
    for (const std::string kind : {"Tavimo.Runtime.ReverseTile", "Tavimo.Runtime.SpinningTile",
                                   "Tavimo.Runtime.TileEntities.TeleportTileEntity.TeleportTile"}) {
        SCOPED_TRACE(kind);
        // Splices the members in before the second tile's closing brace, so the refused and the
        // accepted file differ in the turns member alone.
        const auto file = [&kind](const std::string& members) {
            return R"({"Id": "1", "TotalHexRequired": 10, "Spawn": {"colors": {"RED": {"point": 0}}}, "Map": {"Tiles": [
                {"coordinate": {"x": 0, "y": 0}, "links": []},
                {"$type": ")" +
                   kind + R"(, T", "coordinate": {"x": 1, "y": 0}, "links": [])" + members + "}]}}";
        };
        try {
            ReadLevelFile(file(""), "Level 1.txt");
            // Reached only when nothing was thrown; an exception other than LevelError escapes the
            // handler and fails the test as well.
            ADD_FAILURE() << "a tile without turns was accepted";
        } catch (const LevelError& error) {
            // The message must lead to the spot: index 1 is the second tile, as the plain one
            // before it is 0.
            EXPECT_NE(std::string(error.what()).find("Map.Tiles[1]: turns"), std::string::npos) << error.what();
        }
        // The same text with turns must load, which shows that the missing member was the reason
        // for the refusal.
        EXPECT_NO_THROW(ReadLevelFile(file(R"(, "turns": 2)"), "Level 1.txt"));
    }
}

}  // namespace
}  // namespace Tavimo::Runtime

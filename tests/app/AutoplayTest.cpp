#include "app/Driver.h"
#include "app/Game.h"
#include "board/level/BoardEntity.h"
#include "board/level/LevelManager.h"
#include "board/tiles/TileEntity.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Tavimo {
namespace {

// Three tiles in a row. The first holds nine red on a green; the second is the only room; the third opens at a
// score of 10. Every box holds a red on a blue, so the red clears with the nine and leaves the blue behind: the
// board's last room is filled by the move that begins to open the third tile.
constexpr const char* OPENS_AS_ROOM_RUNS_OUT = R"({
 "Id": "opens-as-room-runs-out", "TotalHexRequired": 100, "maxMoves": 0,
 "Map": {"Bound": {"x": 3, "y": 1}, "Middle": {"X": 0, "Y": 0}, "Tiles": [
  {"coordinate": {"x": -1, "y": 0}, "links": [1]},
  {"coordinate": {"x": 0, "y": 0}, "links": [0, 2]},
  {"$type": "Tavimo.Runtime.PointTile, Tavimo", "point": 10, "coordinate": {"x": 1, "y": 0}, "links": [1]}]},
 "Spawn": {"colors": {"BLUE": {"point": 0, "ratio": 1, "range": {"min": 1, "max": 1}},
                      "RED": {"point": 0, "ratio": 0.0001, "range": {"min": 1, "max": 1}}},
           "rangeByPoint": {}, "defaultRange": {"min": 2, "max": 2}},
 "Saved": {"Id": "opens-as-room-runs-out", "tiles": [], "spawned": [],
           "stack": {"0": ["GREEN", "RED", "RED", "RED", "RED", "RED", "RED", "RED", "RED", "RED"]},
           "requirementSaved": []},
 "requirements": []
})";

Options Headless() {
    Options options;
    options.drive = true;
    options.offline = true;
    options.noDraw = true;
    options.seed = 1;
    return options;
}

class AutoplayTest : public testing::Test {
protected:
    void OpenLevel() {
        const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "opens-as-room-runs-out.level";
        std::ofstream(file) << OPENS_AS_ROOM_RUNS_OUT;
        driver.Command("until StandInDialogPopUp");
        driver.Command("tap Decline");
        driver.Command("level-file " + file.string());
    }

    void TearDown() override { game.Quit(); }

    Options options = Headless();
    Game game{options};
    Driver driver{game, options};
};

// A tile that has begun to open is room that the lose test counts, a moment before it takes a stack: the bot waits
// for it, as a player does, in place of stopping with the level neither won nor lost.
TEST_F(AutoplayTest, WaitsForATileThatOpensWhenItIsTheLastRoom) {
    OpenLevel();
    EXPECT_NO_THROW(driver.Command("autoplay"));
    const auto* manager = Runtime::LevelManager::Instance();
    ASSERT_TRUE(manager && manager->GetBoardEntity());
    const auto& tiles = manager->GetBoardEntity()->TileEntities;
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0]->HexEntities.size(), 1u);
    EXPECT_EQ(tiles[1]->HexEntities.size(), 1u);
    // The opened tile took the second move, which left no room at all.
    EXPECT_EQ(tiles[2]->HexEntities.size(), 2u);
}

// Asked for a number of moves, a level still going after them is a game not won, and the script goes on.
TEST_F(AutoplayTest, ALevelStillGoingAfterTheMovesAskedForIsUnfinished) {
    OpenLevel();
    testing::internal::CaptureStdout();
    EXPECT_NO_THROW(driver.Command("autoplay 1"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "{\"result\":\"unfinished\",\"moves\":1}\n");
    EXPECT_NO_THROW(driver.Command("autoplay 5"));
}

}  // namespace
}  // namespace Tavimo

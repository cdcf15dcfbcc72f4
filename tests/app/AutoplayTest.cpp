#include "Headless.h"
#include "app/Bot.h"
#include "app/Driver.h"
#include "app/Game.h"
#include "app/Inspect.h"
#include "board/level/BoardEntity.h"
#include "board/level/LevelManager.h"
#include "board/tiles/TileEntity.h"
#include "framework/widgets/InputBlockers.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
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

// A settling board keeps the driver waiting but takes the player's stacks: the endurance watch counts only input
// that is turned away, or a monkey that keeps a board settling would be reported as held back.
TEST_F(AutoplayTest, ASettlingBoardHoldsTheDriverButDoesNotTurnThePlayerAway) {
    OpenLevel();
    const Bot::View view = Bot::Look();
    ASSERT_FALSE(view.boxes.empty());
    ASSERT_EQ(view.tiles.size(), 3u);
    // Red beside the nine red: the stack jumps and the ten clear, which takes a while.
    const Engine::Vector2 from = view.boxes.front().screen;
    const Engine::Vector2 to = view.tiles[1].screen;
    driver.Command(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
    ASSERT_TRUE(Runtime::LevelManager::Instance()->IsLock());
    EXPECT_FALSE(Inspect::InputFree());
    EXPECT_FALSE(Inspect::InputRefused()) << fmt::format("{}", fmt::join(Inspect::InputHolders(), "; "));
    // Blocked as a win blocks it, the level takes nothing.
    auto* blocker = Runtime::UI::BlockUIInGame::Instance();
    ASSERT_NE(blocker, nullptr);
    blocker->Block(true);
    EXPECT_TRUE(Inspect::InputRefused());
    blocker->Block(false);
    EXPECT_FALSE(Inspect::InputRefused());
}

}  // namespace
}  // namespace Tavimo

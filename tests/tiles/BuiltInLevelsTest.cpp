/*
 * Loads the built-in levels by number, without playing them, and checks the data each one holds.
 * The numbered run goes from 1 to the configured last level and tests name, board size and move
 * limit before handing the level to ExpectSound, which judges links, special tiles, colours and
 * goals. The recording level goes through the same rules. Failures inside the loop carry the
 * level's number through the trace, and most checks don't stop the run, so one pass can report
 * several bad levels.
 */
#include "board/BoardFixture.h"
#include "board/level/LevelManager.h"
#include "board/level/LevelSource.h"
#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "tiles/colorbox/ColorBoxTile.h"
#include "tiles/colortile/ColorTile.h"
#include "tiles/lockchain/LockChainTile.h"
#include "tiles/spinning/SpinningTile.h"
#include "tiles/teleport/TeleportTile.h"

#include <map>
#include <set>
#include <typeindex>

namespace Tavimo::Runtime {
namespace {

class BuiltInLevelsTest : public BoardFixture {};

/// The rules every built-in level keeps, whoever made it: links both ways, spinners amid six plain tiles,
/// teleports in pairs that count alike, each goal kind listed once, and chains, boxes and coloured locks only of
/// colours that spawn.
void ExpectSound(const Level& level) {
    const auto& tiles = level.map.Tiles;
    // NONE passes as a colour that spawns, so a chain with an empty colour slot is not held
    // against the level.
    const auto spawns = [&level](HexColor color) {
        return color == HexColor::NONE || level.spawn->colors.contains(color);
    };
    std::map<Engine::Vector2Int, int, bool (*)(const Engine::Vector2Int&, const Engine::Vector2Int&)> at(
        [](const Engine::Vector2Int& a, const Engine::Vector2Int& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        at[tiles[i]->coordinate] = i;
    }
    // Gathers the turns by teleport id and judges them after the loop, since the second tile of a
    // pair may stand anywhere later in the list.
    std::map<int, std::vector<int>> teleportTurns;
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i) {
        for (const int link : tiles[i]->links) {
            // Links are indices into the same tile list: if tile 3 links to 5, then 3 must be
            // among the links of tile 5.
            const auto& back = tiles[link]->links;
            EXPECT_NE(std::find(back.begin(), back.end(), i), back.end()) << "tile " << i << " links " << link;
        }
        if (dynamic_cast<const SpinningTile*>(tiles[i].get())) {
            EXPECT_EQ(tiles[i]->links.size(), 6u) << "spinner " << i;
            for (const int link : tiles[i]->links) {
                // Through a reference typeid gives the tile's real type, and the comparison is
                // exact: a kind derived from Tile fails here, where a dynamic_cast to Tile would
                // let it pass.
                const Tile& neighbour = *tiles[link];
                EXPECT_EQ(typeid(neighbour), typeid(Tile)) << "spinner " << i << " beside " << link;
            }
        }
        if (const auto* chains = dynamic_cast<const LockChainTile*>(tiles[i].get())) {
            EXPECT_TRUE(spawns(chains->color1) && spawns(chains->color2) && spawns(chains->color3)) << "chain " << i;
        }
        if (const auto* box = dynamic_cast<const ColorBoxTile*>(tiles[i].get())) {
            EXPECT_TRUE(spawns(box->color)) << "colour box " << i;
        }
        if (const auto* lock = dynamic_cast<const ColorTile*>(tiles[i].get())) {
            EXPECT_TRUE(spawns(lock->color)) << "colour tile " << i;
        }
        if (const auto* teleport = dynamic_cast<const TeleportTile*>(tiles[i].get())) {
            teleportTurns[teleport->id].push_back(teleport->turns);
        }
    }
    for (const auto& [id, turns] : teleportTurns) {
        EXPECT_EQ(turns.size(), 2u) << "teleport " << id;
        EXPECT_EQ(turns.front(), turns.back()) << "teleport " << id;
    }
    std::set<std::type_index> goals;
    for (const auto& goal : level.requirements) {
        // The set is keyed by the goal's real type, so two goals of one kind clash even when their
        // counts differ; insert then reports false.
        const RequirementData& record = *goal;
        EXPECT_TRUE(goals.insert(typeid(record)).second) << "a goal kind twice";
    }
}

TEST_F(BuiltInLevelsTest, EveryLevelLoadsKeepsTheRulesAndCountsNoMovesAsShipped) {
    using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;
    const int last = VeltraConfig::Instance<LevelConfig>()->MaxLevel;
    // Stops the test on another count, as the loop below takes its bound from it and would
    // otherwise quietly check fewer levels.
    ASSERT_EQ(last, 1150);
    std::set<std::string> seen;
    for (int number = 1; number <= last; ++number) {
        SCOPED_TRACE(number);
        const auto level = LoadLevelAssetFromAddressable::LoadBuiltIn(number);
        EXPECT_EQ(level->name, std::to_string(number));
        EXPECT_GE(level->map.Size(), 7);
        EXPECT_LE(level->map.Size(), 61);
        // Zero and negative results both pass; only a positive move limit fails.
        EXPECT_LE(LevelManager::ComputeMaxMoves(*level), 0);
        ExpectSound(*level);
    }
    // Past the last level the game plays the last one.
    EXPECT_EQ(LoadLevelAssetFromAddressable().Load(last + 1)->name, std::to_string(last));
    const auto recording = LoadLevelAssetFromAddressable::LoadRecording();
    // A level without goals would pass the goal check in ExpectSound with nothing to look at, so
    // the recording must have at least one.
    EXPECT_FALSE(recording->requirements.empty());
    ExpectSound(*recording);
}

}  // namespace
}  // namespace Tavimo::Runtime

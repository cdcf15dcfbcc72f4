/*
 * Walks a level from its map through target, spawn rules and goals to its starting state, and
 * throws at the first problem found. Each check builds the path of its field, such as
 * "Map.Tiles[3].links[0]", so the message points to the place in the file. The order matters: null
 * and size tests come before the code that reads through the pointer or relies on the size.
 */
#include "board/level/LevelCheck.h"

#include "board/requirements/LevelRequirementManager.h"

#include <set>
#include <typeindex>

namespace Tavimo::Runtime::LevelCheck {

namespace {

// Never returns, and callers count on that: they use a pointer right after the test that fails on
// null.
[[noreturn]] void Fail(std::string_view field, std::string_view problem) {
    throw LevelError(fmt::format("{}: {}", field, problem));
}

// Both ends are compared because min is not required to be the smaller one here: with a limit of
// 50, 1..50 passes, while 1..51 and 60..5 are refused.
void CheckRange(const Range<int>& range, std::string_view field, int limit) {
    if (range.max > limit || range.min > limit) {
        Fail(field, fmt::format("{}..{} is more than {}", range.min, range.max, limit));
    }
}

// Accepts values from 1 to HEX_COLOR_COUNT - 1. An empty list passes.
void CheckColors(const std::vector<HexColor>& colors, std::string_view field) {
    if (static_cast<int>(colors.size()) > MAX_STACK) {
        Fail(field, fmt::format("{} pieces is more than {}", colors.size(), MAX_STACK));
    }
    for (size_t i = 0; i < colors.size(); ++i) {
        const int value = static_cast<int>(colors[i]);
        if (value <= 0 || value >= HEX_COLOR_COUNT) {
            Fail(fmt::format("{}[{}]", field, i), fmt::format("{} is not a piece colour", value));
        }
    }
}

// Besides the limits, at least one colour must be able to spawn from the start.
void CheckSpawn(const Spawn& spawn) {
    bool drawable = false;
    for (const auto& [color, detail] : spawn.colors) {
        const auto field = fmt::format("Spawn.colors.{}", ColorName(color));
        if (color == HexColor::NONE) {
            Fail(field, "is not a piece colour");
        }
        if (detail.ratio < 0) {
            Fail(field + ".ratio", "must not be negative");
        }
        CheckRange(detail.range, field + ".range", MAX_RUN);
        // One colour has to meet all three conditions by itself. A colour with point 100, ratio 2
        // and range 1..3 is valid but does not count, as it is not available at score 0. A ratio
        // of 0 is also allowed without counting.
        drawable = drawable || (detail.point <= 0 && detail.ratio > 0 && detail.range.max >= 1);
    }
    if (!drawable) {
        Fail("Spawn.colors", "no colour can spawn at score 0");
    }
    CheckRange(spawn.defaultRange, "Spawn.defaultRange", MAX_GROUPS);
    for (const auto& [point, range] : spawn.rangeByPoint) {
        CheckRange(range, fmt::format("Spawn.rangeByPoint.{}", point), MAX_GROUPS);
    }
}

}  // namespace

void Check(const Level& level) {
    const Map& map = level.map;
    if (map.Tiles.empty()) {
        Fail("Map.Tiles", "a board needs at least one tile");
    }
    if (map.Size() > MAX_TILES) {
        Fail("Map.Tiles", fmt::format("{} tiles is more than {}", map.Size(), MAX_TILES));
    }
    if (std::abs(map.Bound.x) > MAX_COORDINATE || std::abs(map.Bound.y) > MAX_COORDINATE) {
        Fail("Map.Bound", fmt::format("is larger than {}", MAX_COORDINATE));
    }
    // The middle is given in half grid steps, so its limit is doubled: 128 half steps reach as far
    // as coordinate 64.
    if (std::abs(map.Middle.X) > 2 * MAX_COORDINATE || std::abs(map.Middle.Y) > 2 * MAX_COORDINATE) {
        Fail("Map.Middle", fmt::format("lies farther than {}", 2 * MAX_COORDINATE));
    }
    std::set<std::pair<int, int>> taken;
    for (int i = 0; i < map.Size(); ++i) {
        const auto field = fmt::format("Map.Tiles[{}]", i);
        const Tile* tile = map.Tiles[static_cast<size_t>(i)].get();
        if (!tile) {
            Fail(field, "is null");
        }
        if (std::abs(tile->coordinate.x) > MAX_COORDINATE || std::abs(tile->coordinate.y) > MAX_COORDINATE) {
            Fail(field + ".coordinate", fmt::format("lies farther than {}", MAX_COORDINATE));
        }
        // The insert fails when the pair is already in the set, so the error names the later of
        // two tiles on one cell.
        if (!taken.insert({tile->coordinate.x, tile->coordinate.y}).second) {
            Fail(field + ".coordinate", "another tile has the same cell");
        }
        // Links are checked one way only: tile 0 may list tile 1 without tile 1 listing tile 0.
        // The map size is used as the bound, so links to later tiles are fine.
        for (size_t k = 0; k < tile->links.size(); ++k) {
            const int link = tile->links[k];
            const auto linkField = fmt::format("{}.links[{}]", field, k);
            if (link < 0 || link >= map.Size()) {
                Fail(linkField, fmt::format("{} is outside the {} tiles", link, map.Size()));
            }
            if (link == i) {
                Fail(linkField, "a tile cannot be linked to itself");
            }
        }
        // The kind's own rules come after the shared ones and are reported under the tile:
        // "Map.Tiles[4]: turns must be at least 1".
        if (const std::string problem = tile->Problem(); !problem.empty()) {
            Fail(field, problem);
        }
    }
    if (level.totalHexRequired < 0 || level.totalHexRequired > MAX_TARGET) {
        Fail("TotalHexRequired", fmt::format("{} is outside 0..{}", level.totalHexRequired, MAX_TARGET));
    }
    if (!level.spawn) {
        Fail("Spawn", "a level needs spawn rules");
    }
    CheckSpawn(*level.spawn);
    // Goals are told apart by type, not by content, so two goals of one kind are refused even if
    // their amounts differ.
    std::set<std::type_index> goals;
    for (size_t i = 0; i < level.requirements.size(); ++i) {
        const auto field = fmt::format("requirements[{}]", i);
        const RequirementData* goal = level.requirements[i].get();
        if (!goal) {
            Fail(field, "is null");
        }
        if (!LevelRequirementManager::Known(*goal)) {
            Fail(field, "this goal kind is not played here");
        }
        if (!goals.insert(typeid(*goal)).second) {
            Fail(field, "the level lists this goal kind twice");
        }
    }
    // Comes last, because the state is measured against the map checked above.
    if (level.saved) {
        Check(level, *level.saved, "Saved");
    }
}

// Uses only the size of the level's map, and `field` as the prefix of each path. Fewer tile states
// than tiles is accepted, more is refused.
void Check(const Level& level, const Level::Saved& saved, std::string_view field) {
    const int size = level.map.Size();
    if (static_cast<int>(saved.tiles.size()) > size) {
        Fail(fmt::format("{}.tiles", field), fmt::format("{} states for {} tiles", saved.tiles.size(), size));
    }
    for (size_t i = 0; i < saved.tiles.size(); ++i) {
        if (!saved.tiles[i]) {
            Fail(fmt::format("{}.tiles[{}]", field, i), "is null");
        }
    }
    // The keys are tile indices and may have gaps: on a map of 7 tiles, 0 to 6 are valid and tiles
    // without a stack are left out.
    for (const auto& [index, colors] : saved.stack) {
        const auto stackField = fmt::format("{}.stack.{}", field, index);
        if (index < 0 || index >= size) {
            Fail(stackField, fmt::format("{} is outside the {} tiles", index, size));
        }
        CheckColors(colors, stackField);
    }
    if (static_cast<int>(saved.spawned.size()) > MAX_BOXES) {
        Fail(fmt::format("{}.spawned", field),
             fmt::format("{} boxes is more than {}", saved.spawned.size(), MAX_BOXES));
    }
    // A waiting stack follows the same colour and height rules as one on the board, and an empty
    // box is allowed.
    for (size_t i = 0; i < saved.spawned.size(); ++i) {
        CheckColors(saved.spawned[i], fmt::format("{}.spawned[{}]", field, i));
    }
}

}  // namespace Tavimo::Runtime::LevelCheck

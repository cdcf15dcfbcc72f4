#pragma once

#include "board/data/HexColor.h"
#include "board/level/Spawn.h"
#include "board/level/TypedJson.h"
#include "board/requirements/RequirementData.h"
#include "engine/core/Math.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tavimo::Runtime {

/// One cell of a board layout. Adjacency is explicit: `links` lists the tiles this one is linked to, in the order
/// the merge loop walks them. Every tile kind derives from it and nests its own `Saved`.
class Tile : public TypedRecord {
public:
    /// A tile's stored state; the plain tile has none.
    class Saved : public TypedRecord {
    public:
        DESCRIBE(Saved, (), ())
    };

    /// Odd columns sit half a row lower.
    Engine::Vector2Int coordinate{0, 0};
    std::vector<int> links;

    /// What makes this record unusable, naming its field ("turns must be at least 1"), or empty. Kinds with
    /// members of their own check them here.
    virtual std::string Problem() const { return {}; }

    DESCRIBE(Tile, (), (coordinate, links))
};

/// The board's extent in grid cells.
struct MapBound {
    int x = 0;
    int y = 0;

    DESCRIBE(MapBound, (), (x, y))
};

/// Where the board's origin lies, in half grid steps; written with upper-case member names.
struct MapMiddle {
    float X = 0;
    float Y = 0;

    DESCRIBE(MapMiddle, (), (X, Y))
};

struct Map {
    MapBound Bound;
    MapMiddle Middle;
    /// A tile's index here is its tile index everywhere: links, stored stacks and stored tile states.
    std::vector<std::shared_ptr<Tile>> Tiles;

    int Size() const { return static_cast<int>(Tiles.size()); }

    DESCRIBE(Map, (), (Bound, Middle, Tiles))
};

/// A level as the game plays it: layout, spawn rules, score target, move limit, goals and an optional starting
/// state. Scripted tutorial levels derive from it.
class Level {
public:
    /// A level in progress, and the starting state that may ship with a level.
    struct Saved {
        std::string Id;
        int totalHexClaimed = 0;
        int totalMove = 0;
        int duration = 0;
        int reviveWithCoin = 0;
        int moreMovesWithCoin = 0;
        /// One per tile, in tile-index order.
        std::vector<std::shared_ptr<Tile::Saved>> tiles;
        /// The stacks waiting in the spawn boxes, bottom first.
        std::vector<std::vector<HexColor>> spawned;
        /// Tile index to the colours of its stack, bottom first; only non-empty stacks.
        Engine::OrderedMap<int, std::vector<HexColor>> stack;
        std::vector<std::shared_ptr<RequirementData::Saved>> requirementSaved;

        DESCRIBE(Saved, (),
                 (Id, totalHexClaimed, totalMove, duration, reviveWithCoin, moreMovesWithCoin, tiles, spawned, stack,
                  requirementSaved))
    };

    /// The level file form, members in the order a writer puts them.
    struct Server {
        std::string Id;
        int TotalHexRequired = 0;
        int maxMoves = 0;
        Runtime::Map Map;
        std::shared_ptr<Runtime::Spawn::Server> Spawn;
        std::shared_ptr<Runtime::Level::Saved> Saved;
        std::vector<std::shared_ptr<RequirementData>> requirements;

        /// The level, sharing this record's tiles, starting state and goals. Throws `LevelError` when the file
        /// lacks its map or spawn rules.
        std::shared_ptr<Level> ToLevel() const;
        /// The file form of `level`, with an empty `Id`.
        static Server From(const Level& level);

        DESCRIBE(Server, (), (Id, TotalHexRequired, maxMoves, Map, Spawn, Saved, requirements))
    };

    virtual ~Level() = default;

    /// Once per load, after the board and the spawner are built.
    virtual void Initialize(bool hasCache);

    std::string name;
    int totalHexRequired = 0;
    int maxMoves = 0;
    std::shared_ptr<Runtime::Spawn> spawn;
    Runtime::Map map;
    std::shared_ptr<Runtime::Level::Saved> saved;
    std::vector<std::shared_ptr<RequirementData>> requirements;
};

/// A built-in level that teaches: its file names the kind, with the kind's own members, in a member "Tutorial" beside
/// the level's. Other readers ignore that member, so a level that the server sends is always a plain one.
class ScriptedLevel : public Level, public TypedRecord {
public:
    static constexpr const char* MEMBER = "Tutorial";

    DESCRIBE(ScriptedLevel, (), ())
};

/// A level or stored state that cannot be played; the message names the field.
class LevelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a level file's text; throws `Engine::Json::Error` or `LevelError`, naming `source` and the field.
std::shared_ptr<Level> ReadLevelFile(std::string_view text, const std::string& source);
std::string WriteLevelFile(const Level::Server& server);
/// A built-in level's file: as `ReadLevelFile`, then of the kind that its "Tutorial" member names, if any.
std::shared_ptr<Level> ReadBuiltInLevelFile(std::string_view text, const std::string& source);

/// Reads stored progress; throws as `ReadLevelFile` does.
Level::Saved ReadSaved(std::string_view text, const std::string& source = "stored progress");
std::string WriteSaved(const Level::Saved& saved);

}  // namespace Tavimo::Runtime

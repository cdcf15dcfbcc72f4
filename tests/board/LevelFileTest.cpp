/*
 * Checks the way of a level from JSON text to a playable level and back, and the goals that count
 * towards winning it. Reading is tested with a lenient server form, with type names that choose a
 * tile class, and with broken files whose error has to name the file and the spot. Writing is
 * tested by reading the result again, or by comparing the exact text for stored progress. The goal
 * test drives listeners through broadcast signals, which reach every live subscriber, so managers
 * that exist at the same time hear the same hit.
 */
#include "BoardFixture.h"
#include "board/level/LevelCheck.h"
#include "board/level/LevelSource.h"
#include "board/requirements/LevelRequirementManager.h"
#include "engine/signals/Signals.h"
#include "tiles/glass/GlassTile.h"
#include "tiles/reverse/ReverseTile.h"

namespace Tavimo::Runtime {
namespace {

using GlassListener = GlassCountRequirementListener;

/// The glass goal and the reverse tile stand for every goal and tile kind.
class LevelFileTest : public BoardFixture {};

// A file as the game server writes it: type names with a module word, upper-case "Middle", colour keys by name
// and by number, a "magnitude" in "Bound", member names in another case, a starting state.
constexpr std::string_view SERVER_FILE = R"({
  "Id": "12", "TotalHexRequired": 95, "maxMoves": 20,
  "Map": {"Bound": {"x": 2, "y": 1, "magnitude": 2.236}, "Middle": {"x": 1, "Y": 0},
          "Tiles": [{"coordinate": {"x": 0, "y": 0}, "links": [1], "glassCount": 3},
                    {"$type": "Tavimo.Runtime.ReverseTile, Assembly", "coordinate": {"x": 1, "y": 0}, "links": [0],
                     "turns": 2}]},
  "Spawn": {"colors": {"YELLOW": {"point": 0, "ratio": 2, "range": {"min": 1, "max": 3}}, "2": {"point": 40}},
            "rangeByPoint": {"50": {"min": 1, "max": 2}, "10": {"min": 1, "max": 1}},
            "defaultRange": {"min": 2, "max": 3}},
  "saved": {"Id": "12", "stack": {"1": [4, "RED", 4]}, "tiles": [], "spawned": [], "requirementSaved": []},
  "requirements": [{"$type": "Tavimo.Runtime.GlassTileCountRequirement, Assembly, Version=1.0", "count": 6}]
})";

// Reads SERVER_FILE, checks each leniency in it, then writes the level and reads that text again,
// so the writer is held to what the reader accepts.
TEST_F(LevelFileTest, ReadsTheServerFormAndWritesItBack) {
    const auto level = ReadLevelFile(SERVER_FILE, "Level 12.txt");
    EXPECT_EQ(level->name, "12");
    EXPECT_EQ(level->totalHexRequired, 95);
    EXPECT_EQ(level->maxMoves, 20);
    EXPECT_EQ(level->map.Bound.x, 2);
    EXPECT_FLOAT_EQ(level->map.Middle.X, 1);
    // The size assertions stop the test before the indexing below could run past the end.
    ASSERT_EQ(level->map.Size(), 2);
    EXPECT_EQ(KindOf(*level->map.Tiles[0]), typeid(Tile));  // "glassCount" on a plain tile is ignored
    // The exact kind is asserted first, as the reference cast on the next line would throw for
    // another class.
    ASSERT_EQ(KindOf(*level->map.Tiles[1]), typeid(ReverseTile));
    EXPECT_EQ(dynamic_cast<ReverseTile&>(*level->map.Tiles[1]).turns, 2);
    ASSERT_EQ(level->spawn->colors.size(), 2u);
    EXPECT_EQ(level->spawn->colors.Get(HexColor::YELLOW)->ratio, 2);
    // RED comes from the key "2" in the file: a colour key may be the number of the colour as well
    // as its name.
    EXPECT_EQ(level->spawn->colors.Get(HexColor::RED)->point, 40);
    EXPECT_EQ(level->spawn->colors.Get(HexColor::RED)->range.max, 1);  // absent members keep their defaults
    ASSERT_TRUE(level->saved);
    // The stored stack is [4, "RED", 4]: numbers and names may be mixed in one list, and 4 reads
    // as BLUE. The order of the list is kept.
    EXPECT_EQ((*level->saved->stack.Get(1)), (std::vector{HexColor::BLUE, HexColor::RED, HexColor::BLUE}));
    ASSERT_EQ(level->requirements.size(), 1u);
    EXPECT_EQ(dynamic_cast<CountRequirement&>(*level->requirements[0]).count, 6);

    // Back to the file form and again: the same level, but with an empty name.
    const std::string written = WriteLevelFile(Level::Server::From(*level));
    const auto json = Engine::Json::Parse(written);
    const auto& tiles = json.at("Map").at("Tiles").as_array();
    // A plain tile is written without a type name, since a reader that finds none makes a plain
    // Tile.
    EXPECT_FALSE(tiles[0].as_object().contains("$type"));
    // The type name has to be the first member, as the reader ignores it anywhere else; see
    // TypeNamesAreHonouredOnlyFirstAndOnlyWhenTheyFit.
    EXPECT_EQ(tiles[1].as_object().begin()->key(), "$type");
    // The part after the comma is not carried over: "Assembly" was read and "Tavimo" is written.
    EXPECT_EQ(tiles[1].at("$type").as_string(), "Tavimo.Runtime.ReverseTile, Tavimo");
    EXPECT_EQ(json.at("Spawn").at("colors").as_object().begin()->key(), "YELLOW");
    // Colours as values are written as numbers, so the "RED" that was read by name comes back as
    // 2, while colours as keys, checked above, are written by name.
    EXPECT_EQ(json.at("Saved").at("stack").at("1").as_array()[1].as_int64(), 2);
    const auto again = ReadLevelFile(written, "again");
    // The file form does not carry the name, so anything that needs it after a round trip has to
    // set it again.
    EXPECT_EQ(again->name, "");
    EXPECT_EQ(again->map.Size(), 2);
    EXPECT_EQ(again->spawn->rangeByPoint.size(), 2u);
    EXPECT_EQ(again->spawn->defaultRange.min, 2);
    EXPECT_EQ(again->requirements.size(), 1u);
    EXPECT_EQ(again->saved->stack.size(), 1u);

    // The spawn bands are ordered by score, a key being the top of its band.
    again->Initialize(false);
    // The file lists key 50 before key 10, so this fails if file order is used. Scores 0 to 10
    // fall in the band {1, 1}, 11 to 50 in {1, 2}, and from 51 on defaultRange {2, 3} applies.
    EXPECT_EQ(again->spawn->GetRange(0).max, 1);
    EXPECT_EQ(again->spawn->GetRange(10).max, 1);
    EXPECT_EQ(again->spawn->GetRange(11).max, 2);
    EXPECT_EQ(again->spawn->GetRange(51).min, 2);
}

TEST_F(LevelFileTest, StoredProgressHasTheExactFormAndRoundTrips) {
    Level::Saved saved;
    saved.Id = "3";
    saved.totalHexClaimed = 40;
    saved.totalMove = 7;
    saved.duration = 65;
    saved.reviveWithCoin = 1;
    // One plain and one special tile, because only the special one should get a type name in the
    // text. The position in the list is the tile's index, so the plain tile still needs its empty
    // entry.
    saved.tiles = {std::make_shared<Tile::Saved>(), std::make_shared<ReverseTile::Saved>()};
    dynamic_cast<ReverseTile::Saved&>(*saved.tiles[1]).RemainingTurns = 2;
    // The second stack is empty and has to survive as [], or the stacks after it would move up a
    // place.
    saved.spawned = {{HexColor::RED, HexColor::RED}, {}};
    saved.stack[1] = {HexColor::YELLOW, HexColor::BLUE};
    auto goal = std::make_shared<CountRequirement::Saved>();
    goal->requirementType = TypeName{"Tavimo.Runtime.GlassTileCountRequirement"};
    goal->claimed = 4;
    saved.requirementSaved.push_back(goal);

    const std::string text = WriteSaved(saved);
    // The whole text is compared, so member names, their order and the number form of colours are
    // all fixed here. Changing one of them changes the form of progress that is stored.
    EXPECT_EQ(text,
              R"({"Id":"3","totalHexClaimed":40,"totalMove":7,"duration":65,"reviveWithCoin":1,"moreMovesWithCoin":0,)"
              R"("tiles":[{},{"$type":"Tavimo.Runtime.ReverseTile+Saved, Tavimo","RemainingTurns":2}],)"
              R"("spawned":[[2,2],[]],"stack":{"1":[1,4]},)"
              R"("requirementSaved":[{"$type":"Tavimo.Runtime.CountRequirement+Saved, Tavimo",)"
              R"("requirementType":"Tavimo.Runtime.GlassTileCountRequirement, Tavimo","claimed":4}]})");
    const Level::Saved back = ReadSaved(text);
    // Comparing the text written again covers every stored member at once, including the classes
    // behind the pointers: a lost ReverseTile::Saved would drop its type name and turns.
    EXPECT_EQ(WriteSaved(back), text);
}

TEST_F(LevelFileTest, TypeNamesAreHonouredOnlyFirstAndOnlyWhenTheyFit) {
    const auto tile = [](std::string_view json) {
        return Engine::Json::FromText<std::shared_ptr<Tile>>(json, LevelReader("test"));
    };
    // Here the type name follows "links", so it is ignored and a plain Tile results, without an
    // error.
    EXPECT_EQ(KindOf(*tile(R"({"links": [], "$type": "Tavimo.Runtime.ReverseTile, X"})")), typeid(Tile));
    EXPECT_THROW(tile(R"({"$type": "Tavimo.Runtime.NoSuchTile, X"})"), Engine::Json::Error);
    // The name is that of a goal class, not a tile class, so it is refused just as an unknown name
    // is.
    EXPECT_THROW(tile(R"({"$type": "Tavimo.Runtime.CountRequirement, X"})"), Engine::Json::Error);
}

// Broken files are refused when they are read, with a message that names the field.
TEST_F(LevelFileTest, RejectsUnplayableFilesNamingTheField) {
    // Two tiles linked to each other, and a colour available from score 0, form the sound base.
    // Cases built on them change one thing, so the error can come only from that.
    const std::string tiles2 = R"([{"coordinate": {"x": 0, "y": 0}, "links": [1]},
                                    {"coordinate": {"x": 1, "y": 0}, "links": [0]}])";
    const std::string spawn = R"({"colors": {"RED": {"point": 0}}})";
    // Pastes the parts into the file as raw JSON, so each argument has to be a complete value;
    // "null" stands for a level without a starting state.
    const auto file = [&](std::string tiles, std::string spawnRules, std::string saved = "null",
                          std::string goals = "[]") {
        return R"({"Id": "1", "TotalHexRequired": 10, "Map": {"Tiles": )" + tiles + R"(}, "Spawn": )" + spawnRules +
               R"(, "Saved": )" + saved + R"(, "requirements": )" + goals + "}";
    };
    std::string many = "[";
    for (int i = 0; i < 300; ++i) {
        // Lays 300 unlinked tiles out in rows of 20, from (0, 0) to (19, 14). No two share a cell,
        // so the number of tiles is all that is left to refuse. Doubled braces are literal ones in
        // a fmt format.
        many += fmt::format(R"({}{{"coordinate": {{"x": {}, "y": {}}}, "links": []}})", i ? "," : "", i % 20, i / 20);
    }
    many += "]";
    // `field` is a piece of text the message has to contain: mostly a path into the file, but for
    // the self-link it is the wording.
    struct Case {
        std::string text;
        std::string field;
    };
    // Indices are tried just outside their range where possible: tiles2 has tiles 0 and 1, so a
    // stack on tile 2 is refused, and so are three tile states. A colour that starts at 100 points
    // or has ratio 0 leaves nothing to spawn at the start. Two goals of one class are refused at
    // the second, requirements[1].
    const std::vector<Case> cases = {
        {file(R"([{"coordinate": {"x": 0, "y": 0}, "links": [5]}])", spawn), "Map.Tiles[0].links[0]"},
        {file(R"([{"coordinate": {"x": 0, "y": 0}, "links": [-1]}])", spawn), "Map.Tiles[0].links[0]"},
        {file(R"([{"coordinate": {"x": 0, "y": 0}, "links": [0]}])", spawn), "linked to itself"},
        {file(tiles2, spawn, R"({"stack": {"2": [1]}})"), "Saved.stack.2"},
        {file(tiles2, spawn, R"({"tiles": [{}, {}, {}]})"), "Saved.tiles"},
        {file(tiles2, spawn, R"({"stack": {"0": [12]}})"), "Saved.stack.0[0]"},
        {file(tiles2, R"({"colors": {"RED": {"point": 100}}})"), "Spawn.colors"},
        {file(tiles2, R"({"colors": {"RED": {"point": 0, "ratio": 0}}})"), "Spawn.colors"},
        {file(tiles2, R"({"colors": {"RED": {"point": 0, "range": {"min": 1, "max": 5000}}}})"),
         "Spawn.colors.RED.range"},
        {file(tiles2, R"({"colors": {"RED": {"point": 0}}, "defaultRange": {"min": 1, "max": 900}})"),
         "Spawn.defaultRange"},
        {file(many, spawn), "Map.Tiles"},
        {file(R"([{"coordinate": {"x": 0, "y": 0}, "links": []},
                   {"$type": "Tavimo.Runtime.ReverseTile, T", "coordinate": {"x": 1, "y": 0}, "turns": 0}])",
              spawn),
         "Map.Tiles[1]: turns"},
        {file(tiles2, spawn, "null", R"([{"$type": "Tavimo.Runtime.CountRequirement, T", "count": 1}])"),
         "requirements[0]"},
        {file(tiles2, spawn, "null",
              R"([{"$type": "Tavimo.Runtime.GlassTileCountRequirement, T", "count": 1},
                  {"$type": "Tavimo.Runtime.GlassTileCountRequirement, T", "count": 2}])"),
         "requirements[1]"},
        {R"({"Id": "1", "Spawn": {"colors": {"RED": {"point": 0}}}})", "Map"},
    };
    for (const Case& broken : cases) {
        SCOPED_TRACE(broken.text);
        // An accepted file is a non-fatal failure, so the remaining cases still run. Only
        // LevelError is caught: an error of another type leaves the loop and fails the test.
        try {
            ReadLevelFile(broken.text, "Level 1.txt");
            ADD_FAILURE() << "was accepted";
        } catch (const LevelError& error) {
            EXPECT_NE(std::string(error.what()).find(broken.field), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("Level 1.txt"), std::string::npos) << error.what();
        }
    }
    // Shows that the base itself loads; without this, the cases above could all be refused for a
    // reason they share.
    EXPECT_NO_THROW(ReadLevelFile(file(tiles2, spawn), "fine"));
}

TEST_F(LevelFileTest, GoalsCountHitsUpToTheirCountAndKeepStoredProgress) {
    auto goal = std::make_shared<GlassTileCountRequirement>();
    goal->count = 10;
    auto manager = std::make_unique<LevelRequirementManager>(std::vector<std::shared_ptr<RequirementData>>{goal});
    // Stored progress is matched to a goal by requirementType. This entry names CountRequirement
    // while the level's goal is a GlassTileCountRequirement, so its 9 must not show up in the
    // counter.
    auto other = std::make_shared<CountRequirement::Saved>();
    other->requirementType = TypeName{"Tavimo.Runtime.CountRequirement"};
    other->claimed = 9;
    std::vector<std::shared_ptr<RequirementData::Saved>> caches{other};
    manager->LoadAndSetupVisual(&caches);  // progress of a goal the level lacks is ignored
    const auto& counter = dynamic_cast<const GlassListener&>(*manager->GetListeners()[0].second);
    std::vector<int> seen;
    for (int hit = 0; hit < 4; ++hit) {
        // Each hit is worth 4 against a count of 10: 4, 8, then 12 cut to 10, then 10 again.
        Engine::Signals::Broadcast(GlassSignal(4, nullptr));
        seen.push_back(counter.Claimed());
    }
    EXPECT_EQ(seen, (std::vector{4, 8, 10, 10}));
    EXPECT_TRUE(manager->IsMatchAllRequirements());

    // Restored progress is taken as stored, above the count too.
    auto restored = std::make_shared<GlassTileCountRequirement>();
    restored->count = 5;
    LevelRequirementManager again(std::vector<std::shared_ptr<RequirementData>>{restored});
    // Reuses the saved form of the first goal, which has the right requirementType, and replaces
    // only the claimed number: 7 against a count of 5.
    auto saved = manager->ToSaved();
    dynamic_cast<CountRequirement::Saved&>(*saved[0]).claimed = 7;
    again.LoadAndSetupVisual(&saved);
    const auto& restoredCounter = dynamic_cast<const GlassListener&>(*again.GetListeners()[0].second);
    EXPECT_EQ(restoredCounter.Claimed(), 7);
    EXPECT_TRUE(again.IsMatchRequirement(typeid(GlassTileCountRequirement)));
    // With no goals at all, the requirements count as met.
    EXPECT_TRUE(LevelRequirementManager(std::vector<std::shared_ptr<RequirementData>>{}).IsMatchAllRequirements());

    // Disposed, a goal counts no more.
    manager->Dispose();
    // A count of 3 with nothing claimed leaves room for the hit of 1, so a counter still at 0
    // shows that it no longer listens.
    auto fresh = std::make_shared<GlassTileCountRequirement>();
    fresh->count = 3;
    LevelRequirementManager third(std::vector<std::shared_ptr<RequirementData>>{fresh});
    third.Dispose();
    Engine::Signals::Broadcast(GlassSignal(1, nullptr));
    EXPECT_EQ(dynamic_cast<const GlassListener&>(*third.GetListeners()[0].second).Claimed(), 0);
    // `again` has not been disposed, yet its 7 is neither raised to 8 nor cut down to its count of
    // 5 by the hit.
    EXPECT_EQ(restoredCounter.Claimed(), 7);
}

TEST_F(LevelFileTest, EveryBuiltInLevelLoads) {
    for (int number = 1; number <= 5; ++number) {
        SCOPED_TRACE(number);
        // Built-in levels are numbered from 1, and the number is also the name the level gets. A
        // new built-in level needs the loop's upper bound raised to be covered.
        const auto level = LoadLevelAssetFromAddressable::LoadBuiltIn(number);
        EXPECT_EQ(level->name, std::to_string(number));
        EXPECT_GE(level->map.Size(), 7);
        // With the configuration as it ships, no level counts moves, whatever its file says.
        EXPECT_LE(LevelManager::ComputeMaxMoves(*level), 0);
    }
    EXPECT_EQ(LoadLevelAssetFromAddressable::LoadBuiltIn(1)->map.Size(), 7);
}

}  // namespace
}  // namespace Tavimo::Runtime

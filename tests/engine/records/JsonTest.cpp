/*
 * Turns small described records into JSON text and back, and pins down the exact output, the
 * defaults and the error messages. The DESCRIBE lists of Tile, GlassTile and Level name the fields
 * that take part. Level holds its tiles through base pointers, so a derived tile needs a tag in
 * the text to come back as its own kind. The fixture registers both tile kinds, and those
 * registered names are the ones the tags carry.
 */
#include "engine/records/Json.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// The gap in the values tells an enumerator's number from its position: Glass is written as 5,
// while its position would give 1.
enum class Kind { Plain, Glass = 5 };
DESCRIBE_ENUM(Kind, Plain, Glass)

struct Tile : Record {
    int index = -1;
    Kind kind = Kind::Plain;
    std::vector<int> links;
    DESCRIBE(Tile, (), (index, kind, links))
};

struct GlassTile : Tile {
    int layers = 1;
    DESCRIBE(GlassTile, (Tile), (layers))
};

struct Level {
    std::string name = "untitled";
    std::optional<std::string> note;
    int64_t seed = 0;
    float target = 0;
    Vector3 offset{0, 0, 0};
    Color tint = WHITE;
    std::map<std::string, int> counts;
    std::vector<std::shared_ptr<Tile>> tiles;
    // Left out of DESCRIBE, so it never appears in the text; it only counts the calls of
    // AfterLoad.
    int loads = 0;

    void AfterLoad() { ++loads; }

private:
    // Private, yet written and read like the other fields, because DESCRIBE names it from inside
    // the class.
    int secret = 7;

public:
    int Secret() const { return secret; }

    DESCRIBE(Level, (), (name, note, seed, target, offset, tint, counts, tiles, secret))
};

class JsonTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        Types::Record<Tile>("Tavimo.Runtime.Tile");
        Types::Record<GlassTile>("Tavimo.Runtime.GlassTile");
    }
};

TEST_F(JsonTest, WritesFieldsInDeclarationOrderWithTypeTagsOnlyForDerivedKinds) {
    Level level;
    // A double cannot hold this value exactly, so the matching digits show that whole numbers do
    // not pass through floating point.
    level.seed = INT64_MAX;
    level.target = 0.1f;
    level.tiles.push_back(std::make_shared<Tile>());
    auto glass = std::make_shared<GlassTile>();
    glass->kind = Kind::Glass;
    glass->layers = 3;
    level.tiles.push_back(glass);

    // The plain tile carries no tag, since it is exactly the kind the list declares. The glass
    // tile does, and its inherited fields come before its own.
    EXPECT_EQ(Json::ToText(level),
              R"({"name":"untitled","note":null,"seed":9223372036854775807,"target":1E-1,)"
              R"("offset":{"x":0E0,"y":0E0,"z":0E0},"tint":"#FFFFFF","counts":{},"tiles":[)"
              R"({"index":-1,"kind":0,"links":[]},)"
              R"({"$type":"Tavimo.Runtime.GlassTile","index":-1,"kind":5,"links":[],"layers":3}],"secret":7})");
}

TEST_F(JsonTest, ReadsBackWhatItWrote) {
    Level level;
    // An empty note must come back as a present, empty string, distinct from the null that stands
    // for no note.
    level.note = "";
    level.seed = -1234567890123456789;
    level.counts = {{"b", 2}, {"a", 1}};
    auto glass = std::make_shared<GlassTile>();
    glass->links = {1, 2};
    level.tiles.push_back(glass);

    const Level copy = Json::FromText<Level>(Json::ToText(level));
    ASSERT_TRUE(copy.note.has_value());
    EXPECT_EQ(*copy.note, "");
    EXPECT_EQ(copy.seed, level.seed);
    EXPECT_EQ(copy.counts, level.counts);
    ASSERT_EQ(copy.tiles.size(), 1u);
    // The cast succeeds only if the reader built a GlassTile from the tag instead of a plain Tile.
    auto* read = dynamic_cast<GlassTile*>(copy.tiles[0].get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->links, (std::vector<int>{1, 2}));
    EXPECT_EQ(copy.loads, 1);
}

TEST_F(JsonTest, OrderedMapsKeepTheOrderOfTheirEntries) {
    // The keys are deliberately unsorted: a sorting map would give alpha, mid, zeta.
    const auto read = Json::FromText<OrderedMap<std::string, int>>(R"({"zeta": 1, "alpha": 2, "mid": 3})");
    std::vector<std::string> keys;
    for (const auto& [key, value] : read) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(Json::ToText(read), R"({"zeta":1,"alpha":2,"mid":3})");
    EXPECT_EQ(Json::ToText(Json::FromText<OrderedMap<int, int>>(R"({"9": 1, "2": 2})")), R"({"9":1,"2":2})");
}

TEST_F(JsonTest, AbsentFieldsKeepDefaultsAndNamesMatchWithoutCaseWhenAsked) {
    // The text also holds a comment, a trailing comma and two names that Level lacks, all of which
    // the reader must accept with these options.
    const Level level = Json::FromText<Level>(
        R"({ /* a comment */ "NAME": "x", "Secret": 9, "kind": "glass", "extra": 1, })", {.caseInsensitive = true});
    EXPECT_EQ(level.name, "x");
    EXPECT_EQ(level.Secret(), 9);
    EXPECT_EQ(level.seed, 0);
    EXPECT_FALSE(level.note.has_value());
}

TEST_F(JsonTest, ErrorsNameTheSourceAndTheField) {
    // Returns the error's text, or "no error" when nothing is thrown, so a missing exception shows
    // up as an ordinary mismatch.
    const auto message = [](std::string_view text, Json::Reader reader) {
        try {
            Json::FromText<Level>(text, std::move(reader));
        } catch (const Json::Error& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message(R"({"tiles": [{"index": "one"}]})", {.source = "level.json"}),
              "level.json, field tiles.0.index: expected a whole number");
    EXPECT_EQ(message(R"({"nmae": 1})", {.rejectUnknown = true, .source = "level.json"}),
              "level.json, field nmae: there is no such field");
    EXPECT_EQ(message(R"({"tiles": [{"$type": "Tavimo.Runtime.Nothing"}]})", {}),
              R"(field tiles.0: "Tavimo.Runtime.Nothing" is not a known record kind)");
    // On the second line, two spaces, the six characters of the quoted name, a colon and a space
    // put the stray brace at column 11.
    EXPECT_EQ(message("{\n  \"name\": }", {.source = "a.json"}), "a.json, line 2, column 11: syntax error");
    EXPECT_EQ(message(R"({"seed": 1.5})", {}), "field seed: expected a whole number");
}

}  // namespace
}  // namespace Engine

/*
 * Checks how a value known only by its interface is kept and stored, whether it is a scene
 * component or a plain record. A Wrapper holds the live value through a node of the matching kind
 * and an Entry is the stored form; Serialize goes from wrappers to entries and Deserialize back,
 * also for lists and dictionaries. In JSON a component is the name of its object and a record
 * carries a "$type". Reading therefore needs the type names and the object lookup that SetUp
 * provides.
 */
#include "engine/records/Json.h"
#include "engine/scene/Scene.h"
#include "framework/serialization/Entry.h"
#include "framework/serialization/Wrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <new>

namespace Sorrel::Serialization {
namespace {

using Engine::Scene;
using InterfaceWrapper::Runtime::EngineNode;
using InterfaceWrapper::Runtime::SystemNode;
using InterfaceWrapper::Runtime::Wrapper;

// The interface has no engine base class, so the wrapper has to find out from the value itself
// which kind it holds.
class IReward {
public:
    virtual ~IReward() = default;
    virtual int Amount() const = 0;
};

// The interface is the second base, so a pointer to it can differ from a pointer to the record,
// and conversions between them must go through a cast.
struct Coins : Engine::Record, IReward {
    int amount = 0;
    int Amount() const override { return amount; }
    DESCRIBE(Coins, (), (amount))
};

/// A record that is no reward.
struct Note : Engine::Record {
    DESCRIBE(Note, (), ())
};

class Chest : public Engine::Component, public IReward {
public:
    int Amount() const override { return 100; }
};

std::shared_ptr<Coins> MakeCoins(int amount) {
    auto coins = std::make_shared<Coins>();
    coins->amount = amount;
    return coins;
}

class SerializationTest : public testing::Test {
protected:
    void SetUp() override {
        // These names are what "$type" is matched against when a record is read, and what is
        // written when it is saved.
        Engine::Types::Record<Coins>("Tavimo.Rewards.Coins");
        Engine::Types::Record<Note>("Tavimo.Rewards.Note");
        // Turns a stored object name into the object in the current scene, so a test must create
        // the object before it reads the text.
        reader.resolve = [](std::string_view name) -> Engine::Tracked* { return Scene::FindObject(name); };
    }
    void TearDown() override {
        Scene::Clear();
        // The registered types are shared by all tests, so they are removed here before the next
        // SetUp registers them again.
        Engine::Types::Clear();
    }

    template <class T>
    T Read(std::string_view text) {
        T value;
        Engine::Json::Read(Engine::Json::Parse(text), value, reader);
        return value;
    }

    Engine::Json::Reader reader;
};

TEST_F(SerializationTest, AWrapperMakesANodeOfTheValuesKindOnEachWrite) {
    Wrapper<IReward> wrapper = nullptr;
    EXPECT_EQ(wrapper.Node(), nullptr);
    EXPECT_EQ(wrapper.Value(), nullptr);

    Chest& chest = Scene::Create("chest").AddComponent<Chest>();
    wrapper.SetValue(chest);
    EXPECT_NE(dynamic_cast<const EngineNode*>(wrapper.Node().get()), nullptr);
    EXPECT_EQ(wrapper->Amount(), 100);

    const auto coins = MakeCoins(5);
    wrapper.SetValue(coins);
    // Holding the first node keeps its memory in use, so the next node cannot get the same address
    // and the comparison below is meaningful even for an unchanged value.
    const auto firstNode = wrapper.Node();
    EXPECT_NE(dynamic_cast<const SystemNode*>(firstNode.get()), nullptr);
    wrapper.SetValue(coins);
    EXPECT_NE(wrapper.Node(), firstNode);
    EXPECT_EQ(static_cast<IReward*>(wrapper), coins.get());
}

TEST_F(SerializationTest, AWrapperGivenANewValueWhereItsLastOneLayReadsTheNewOne) {
    // A reward whose interface lies further into it than a `Coins`'s does.
    struct Padding {
        // These 32 bytes lie before the interface in Gems, so an interface offset remembered from
        // Coins would point into the padding.
        std::int64_t spare[4] = {};
    };
    struct Gems : Engine::Record, Padding, IReward {
        int Amount() const override { return 7; }
    };
    // Both records are built in this one buffer in turn, so they share an address and only their
    // types differ. It has the size of the larger one and the strictest standard alignment.
    alignas(std::max_align_t) std::byte room[std::max(sizeof(Coins), sizeof(Gems))];
    auto inRoom = [](auto* made) {
        using Made = std::remove_pointer_t<decltype(made)>;
        // The deleter only runs the destructor, as the memory belongs to the buffer and must not
        // be freed.
        return std::shared_ptr<Made>(made, [](Made* gone) { gone->~Made(); });
    };
    Wrapper<IReward> wrapper;
    auto coins = inRoom(new (room) Coins());
    coins->amount = 3;
    wrapper.SetValue(coins);
    EXPECT_EQ(wrapper->Amount(), 3);
    // The wrapper lets go first, so that the reset drops the last owner and Coins is destroyed
    // before Gems is built over the same bytes.
    wrapper.SetValue(nullptr);
    coins.reset();

    const auto gems = inRoom(new (room) Gems());
    wrapper.SetValue(gems);
    EXPECT_EQ(wrapper.Value(), static_cast<IReward*>(gems.get()));
    EXPECT_EQ(wrapper->Amount(), 7);
}

TEST_F(SerializationTest, AWrappedComponentReadsAsEmptyOnceDestroyed) {
    Engine::Object& object = Scene::Create("chest");
    Wrapper<IReward> wrapper(object.AddComponent<Chest>());
    // The wrapper does not keep a component alive. It still has its node after this, but the value
    // reads as null and not as a dangling pointer.
    Scene::DestroyImmediate(object);
    EXPECT_EQ(wrapper.Value(), nullptr);
}

TEST_F(SerializationTest, AWrapperIsStoredAsAnObjectNameOrARecordAndRejectsOtherKinds) {
    Chest& chest = Scene::Create("Box").AddComponent<Chest>();
    // The text names the object, not the component: the reader finds the object and then the
    // component on it that implements the interface.
    EXPECT_EQ(Read<Wrapper<IReward>>("\"Box\"").Value(), &chest);
    EXPECT_EQ(Read<Wrapper<IReward>>(R"({"$type": "Tavimo.Rewards.Coins", "amount": 3})")->Amount(), 3);
    EXPECT_EQ(Read<Wrapper<IReward>>("null").Node(), nullptr);

    const Wrapper<IReward> coins(MakeCoins(8));
    EXPECT_EQ(Engine::Json::ToText(coins), R"({"$type":"Tavimo.Rewards.Coins","amount":8})");

    Scene::Create("Empty");
    // The three wrong inputs are a known record without the interface, an object with no fitting
    // component, and a record whose type is not given.
    for (const char* wrong : {R"({"$type": "Tavimo.Rewards.Note"})", "\"Empty\"", R"({"amount": 3})"}) {
        EXPECT_THROW(Read<Wrapper<IReward>>(wrong), Engine::Json::Error) << wrong;
    }
}

TEST_F(SerializationTest, AnEntryHoldsOneKindAfterAWriteAndReadsOtherKindsAsEmpty) {
    Chest& chest = Scene::Create("Box").AddComponent<Chest>();
    Entry<IReward> entry;
    Serialize(entry, Wrapper<IReward>(MakeCoins(2)));
    // Writing one kind clears the other, so the coins stored just before are gone. The third write
    // shows the same in the other direction.
    Serialize(entry, Wrapper<IReward>(chest));
    EXPECT_EQ(entry.SystemObject(), nullptr);
    EXPECT_EQ(entry.Value(), &chest);
    Serialize(entry, Wrapper<IReward>(MakeCoins(2)));
    EXPECT_FALSE(entry.EngineObject());
    EXPECT_EQ(entry.Value()->Amount(), 2);

    Scene::Create("Plain");
    // Both fields are filled, but the record is no reward. An entry passes over it and gives the
    // component, where a wrapper would throw an error.
    const auto mixed =
        Read<Entry<IReward>>(R"({"engineObject": "Box", "systemObject": {"$type": "Tavimo.Rewards.Note"}})");
    EXPECT_EQ(mixed.Value(), &chest);
    EXPECT_EQ(Read<Entry<IReward>>(R"({"engineObject": "Plain"})").Value(), nullptr);

    Wrapper<IReward> live(MakeCoins(1));
    // The entry holds an object without a reward, so loading it empties the wrapper and does not
    // leave the old coins in place.
    Deserialize(Read<Entry<IReward>>(R"({"engineObject": "Plain"})"), live);
    EXPECT_EQ(live.Node(), nullptr);
}

TEST_F(SerializationTest, SequencesFollowTheLengthOfTheirSource) {
    std::vector<Entry<IReward>> entries(2);
    std::vector<Wrapper<IReward>> values;
    for (int amount = 1; amount <= 5; ++amount) {
        values.emplace_back(MakeCoins(amount));
    }
    // The target is resized both ways: from 2 entries to 5 here, and from 5 back to 2 below, so no
    // stale entry remains at the end.
    Serialize(entries, values);
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[4].Value()->Amount(), 5);
    values.resize(2);
    Serialize(entries, values);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].Value()->Amount(), 2);

    std::vector<Wrapper<IReward>> live(3);
    Deserialize(std::vector<Entry<IReward>>{}, live);
    EXPECT_TRUE(live.empty());

    std::vector<int> plain = {7, 8, 9};
    std::vector<int> stored = {1};
    // Elements that need no wrapping are simply copied, with the same rule for the length.
    Serialize(stored, plain);
    EXPECT_EQ(stored, plain);
}

using Rows = std::vector<SerializedKeyValue<std::string, Entry<IReward>>>;

// Builds rows as a list and not as a map, so repeated keys and their order are kept for the tests
// that need them.
Rows RowsOf(std::initializer_list<std::pair<std::string, int>> rows) {
    Rows made;
    for (const auto& [key, amount] : rows) {
        made.emplace_back();
        made.back().Key = key;
        made.back().Value.SetValue(Wrapper<IReward>(MakeCoins(amount)));
    }
    return made;
}

TEST_F(SerializationTest, ADictionaryLoadKeepsTheFirstOfARepeatedKeyAndSaysSo) {
    std::map<std::string, Wrapper<IReward>> dictionary;
    // False reports that a row was dropped. The first "A" with 1 wins over the later 3, and the
    // load still completes with two keys.
    EXPECT_FALSE(Deserialize(RowsOf({{"A", 1}, {"B", 2}, {"A", 3}}), dictionary));
    ASSERT_EQ(dictionary.size(), 2u);
    EXPECT_EQ(dictionary["A"]->Amount(), 1);

    // Loading replaces the contents, so no rows leave an empty dictionary, and that counts as
    // success.
    EXPECT_TRUE(Deserialize(Rows{}, dictionary));
    EXPECT_TRUE(dictionary.empty());

    // Row 0 has an entry without a value as its key. It cannot become a dictionary key, so it is
    // skipped and reported in the same way as a repeated one.
    std::vector<SerializedKeyValue<Entry<IReward>, int>> keyedByEntry(2);
    keyedByEntry[1].Key.SetValue(Wrapper<IReward>(MakeCoins(4)));
    keyedByEntry[1].Value = 9;
    std::map<Wrapper<IReward>, int> byReward;
    EXPECT_FALSE(Deserialize(keyedByEntry, byReward));
    ASSERT_EQ(byReward.size(), 1u);
    EXPECT_EQ(byReward.begin()->second, 9);
}

TEST_F(SerializationTest, ADictionarySaveReusesRowsByKeyAndRefusesRowsBeingEdited) {
    Rows rows = RowsOf({{"A", 1}, {"C", 3}});
    const auto oldA = rows[0].Value.SystemObject();
    std::map<std::string, Wrapper<IReward>> dictionary;
    // The cast gives back the very record held by the row, so the later comparison can tell
    // whether the save kept it.
    dictionary["A"] = Wrapper<IReward>(oldA ? std::dynamic_pointer_cast<Coins>(oldA) : nullptr);
    dictionary["B"] = Wrapper<IReward>(MakeCoins(2));
    // The row for "A" is reused, "C" is dropped because the dictionary lacks it, and "B" gets a
    // new row.
    Serialize(rows, dictionary);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Key, "A");
    EXPECT_EQ(rows[0].Value.SystemObject(), oldA);
    EXPECT_EQ(rows[1].Key, "B");

    Rows repeated = RowsOf({{"A", 1}, {"A", 2}});
    // Rows with a repeated key are refused before anything is changed: both are still there
    // afterwards, the second with its 2.
    EXPECT_THROW(Serialize(repeated, dictionary), std::invalid_argument);
    ASSERT_EQ(repeated.size(), 2u);
    EXPECT_EQ(repeated[1].Value.Value()->Amount(), 2);

    std::vector<SerializedKeyValue<Entry<IReward>, int>> keyless(1);
    std::map<Wrapper<IReward>, int> none;
    // A row without a key is refused even when the dictionary is empty, where a save would
    // otherwise have deleted the row.
    EXPECT_THROW(Serialize(keyless, none), std::invalid_argument);
    EXPECT_EQ(keyless.size(), 1u);
}

TEST_F(SerializationTest, RowsAreStoredWithTheirKeyAndValue) {
    const Rows rows = RowsOf({{"gold", 6}});
    const std::string text = Engine::Json::ToText(rows);
    // Only the kind in use is written: the entry holds a record, so "engineObject" does not appear
    // in the text.
    EXPECT_EQ(text, R"([{"Key":"gold","Value":{"systemObject":{"$type":"Tavimo.Rewards.Coins","amount":6}}}])");
    EXPECT_EQ(Read<Rows>(text)[0].Value.Value()->Amount(), 6);
}

}  // namespace
}  // namespace Sorrel::Serialization

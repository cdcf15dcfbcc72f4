/*
 * Checks how typed values are stored in the shared preferences and read back through Resource, and
 * how Volume does the same for a sound level. Load and Save keep a plain entry under the key
 * itself, while LoadAndDeserialize and SaveAndSerialized keep JSON text under the key with a
 * "newtonsoft_" prefix. Several tests write or read that prefixed entry directly to pin the stored
 * form. The fixture points the data folder at a temporary one and registers the one derived record
 * that JSON has to recognise by kind.
 */
#include "framework/resources/Resource.h"

#include "engine/records/Json.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

namespace Brackwell::Runtime {
namespace {

enum class EventStatus { NotStarted, Running, Finished };

struct Profile : Engine::Record {
    std::string name;
    DESCRIBE(Profile, (), (name))
};

struct FramedProfile : Profile {
    int frame = 0;
    DESCRIBE(FramedProfile, (Profile), (frame))
};

// Left out of the registration in SetUp, so JSON has no name for it when it is met through a
// Profile pointer.
struct Unlisted : Profile {
    DESCRIBE(Unlisted, (Profile), ())
};

struct Ranking {
    // The default is not empty, so a read that appended to it would give 1, 2, 3, 9 instead of the
    // stored 9.
    std::vector<int> ranks = {1, 2, 3};
    // A pointer to the base record: the JSON has to carry the actual kind for a FramedProfile to
    // come back as one.
    std::shared_ptr<Profile> leader;
    DESCRIBE(Ranking, (), (ranks, leader))
};

// Keeps each logged change as a pair of before and after, in the order of the calls.
template <class T>
struct Journal : ILogger<T> {
    std::vector<std::pair<T, T>> changes;
    void Log(const T& before, const T& after) override { changes.emplace_back(before, after); }
};

class ResourceTest : public testing::Test {
protected:
    void SetUp() override {
        // Tests share keys and count on starting without stored values: TribeEventStatusKey is
        // saved as Finished in one test and expected to be unset in another.
        Platform::Files::SetDataFolder(folder.Path());
        Engine::Types::Record<FramedProfile>("Tavimo.Profile.FramedProfile");
    }
    void TearDown() override { Engine::Types::Clear(); }

    static Platform::Preferences& Store() { return Platform::Preferences::Shared(); }

    Platform::TempFolder folder;
};

TEST_F(ResourceTest, PlainValuesRoundTripAndMissingOnesGiveTheDefault) {
    EXPECT_TRUE(Resource<bool>::Load("GameVibration", true));
    EXPECT_EQ(Resource<int>::Load("ColorHoardEventColor", -1), -1);
    EXPECT_EQ(Resource<std::string>::Load("NotifyText_Shop", "!"), "!");

    Resource<bool>::Save("GameVibration", false);
    Resource<int>::Save("fail_count_12", 3);
    Resource<float>::Save("GameSound", 0.5f);
    Resource<std::string>::Save("NotifyText_Shop", "New");
    EXPECT_FALSE(Resource<bool>::Load("GameVibration", true));
    EXPECT_EQ(Resource<int>::Load("fail_count_12", 0), 3);
    EXPECT_FLOAT_EQ(Resource<float>::Load("GameSound", 1), 0.5f);
    EXPECT_EQ(Resource<std::string>::Load("NotifyText_Shop", "!"), "New");
}

TEST_F(ResourceTest, ThePlainAndJsonPairsKeepApartEntries) {
    Resource<int>::Save("EXTRA_LEVEL", 5);
    EXPECT_EQ(Resource<int>::LoadAndDeserialize("EXTRA_LEVEL", 0), 0);
    Resource<int>::SaveAndSerialized("EXTRA_LEVEL", 9);
    // The JSON save of 9 leaves the plain 5 alone, since the two are stored under different keys.
    EXPECT_EQ(Resource<int>::Load("EXTRA_LEVEL", 0), 5);
    EXPECT_EQ(Resource<int>::LoadAndDeserialize("EXTRA_LEVEL", 0), 9);
}

TEST_F(ResourceTest, AnEnumerationIsStoredAsItsNumber) {
    Resource<EventStatus>::SaveAndSerialized("TribeEventStatusKey", EventStatus::Finished);
    // Finished is the third enumerator, counted from 0, hence "2". Reordering EventStatus would
    // change the meaning of values already stored.
    EXPECT_EQ(Store().GetString("newtonsoft_TribeEventStatusKey"), "2");
    EXPECT_EQ(Resource<EventStatus>::LoadAndDeserialize("TribeEventStatusKey", EventStatus::NotStarted),
              EventStatus::Finished);
}

TEST_F(ResourceTest, ARecordReadsBackWithItsStoredListAndTheDerivedKindOfAField) {
    Ranking ranking;
    ranking.ranks = {9};
    auto leader = std::make_shared<FramedProfile>();
    leader->name = "Ada";
    leader->frame = 4;
    ranking.leader = leader;
    Resource<Ranking>::SaveAndSerialized("PlayersRankGlobalData", ranking);

    const Ranking read = Resource<Ranking>::LoadAndDeserialize("PlayersRankGlobalData", {});
    EXPECT_EQ(read.ranks, std::vector<int>{9});
    // The cast gives null if the leader came back as a plain Profile, which would have lost
    // `frame`.
    const auto* framed = dynamic_cast<const FramedProfile*>(read.leader.get());
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->name, "Ada");
    EXPECT_EQ(framed->frame, 4);
}

TEST_F(ResourceTest, UnreadableTextGivesTheDefaultAndStaysStored) {
    // The first text is not JSON at all; the other two are valid JSON but a string and a list
    // where a record is wanted.
    for (const char* text : {"{broken", "\"text\"", "[1, 2]"}) {
        Store().SetString("newtonsoft_FriendsData", text);
        Ranking fallback;
        // 42 differs from the 1, 2, 3 of a new Ranking, so the result must be the caller's
        // fallback and not a freshly built record.
        fallback.ranks = {42};
        EXPECT_EQ(Resource<Ranking>::LoadAndDeserialize("FriendsData", fallback).ranks, std::vector<int>{42}) << text;
        EXPECT_EQ(Store().GetString("newtonsoft_FriendsData"), text);
    }
}

TEST_F(ResourceTest, AStoredNullIsAnEmptyRecordButTheDefaultForAValue) {
    Store().SetString("newtonsoft_ClanBattleData", "null");
    // The default is a non-null pointer, so a null result can come only from the stored null. An
    // int cannot be null, so the same entry gives its default of 7.
    EXPECT_EQ(Resource<std::shared_ptr<Profile>>::LoadAndDeserialize("ClanBattleData", std::make_shared<Profile>()),
              nullptr);
    EXPECT_EQ(Resource<int>::LoadAndDeserialize("ClanBattleData", 7), 7);
}

TEST_F(ResourceTest, ARecordThatCannotBeWrittenFailsTheSaveAndWritesNothing) {
    Ranking ranking;
    ranking.leader = std::make_shared<Unlisted>();
    EXPECT_THROW(Resource<Ranking>::SaveAndSerialized("WeeklyContestData", ranking), Engine::Json::Error);
    // The error has to come before the store is touched, otherwise an empty or partial entry would
    // remain.
    EXPECT_FALSE(Store().HasKey("newtonsoft_WeeklyContestData"));
}

TEST_F(ResourceTest, ALoggerHearsTheValueBeforeAndAfter) {
    Journal<int> plain;
    Resource<int>::Save("HexPaletteIndex", 2, &plain);
    Resource<int>::Save("HexPaletteIndex", 3, &plain);
    // Nothing was stored before the first save, so its "before" is 0, the value of an empty int;
    // the second save reports the 2 written by the first.
    EXPECT_EQ(plain.changes, (std::vector<std::pair<int, int>>{{0, 2}, {2, 3}}));

    Journal<EventStatus> json;
    Resource<EventStatus>::SaveAndSerialized("TribeEventStatusKey", EventStatus::Running, &json);
    EXPECT_EQ(json.changes,
              (std::vector<std::pair<EventStatus, EventStatus>>{{EventStatus::NotStarted, EventStatus::Running}}));
}

TEST_F(ResourceTest, AVolumeStartsFullAndWritesThrough) {
    Volume music("GameMusic");
    EXPECT_FLOAT_EQ(music.Value(), 1.0f);
    music.SetValue(0.25f);
    EXPECT_FLOAT_EQ(Store().GetFloat("GameMusic"), 0.25f);
    // A second Volume with the same name starts from the store, so it sees 0.25 and not the full
    // 1.0.
    EXPECT_FLOAT_EQ(Volume("GameMusic").Value(), 0.25f);
}

}  // namespace
}  // namespace Brackwell::Runtime

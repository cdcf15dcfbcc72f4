/*
 * Follows the player record through its life: defaults, loading, saving, repair of bad stored data
 * and replacement by the server. The fixture gives each test an empty data folder and clears the
 * scene afterwards, which destroys the manager, so its next use loads the record again. Saved
 * changes raise the record's sequence, tell listeners a group, and reach a file store that the
 * tests read back as JSON. A test that plants its own stored record has to let pending writes
 * finish and then have a new manager load it, because a living manager keeps the record it already
 * has.
 */
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "net/BuildConstant.h"
#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "net/data/Database.h"
#include "net/data/FilePreferences.h"
#include "net/data/JsonCompressing.h"
#include "net/data/RecordMessages.h"
#include "net/data/Register.h"
#include "net/data/UserDataManager.h"
#include "platform/Codec.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>

namespace {

using Tavimo::Runtime::Database;
using Veltra::Mosswork::UserData::ApkInfo;
using Veltra::Mosswork::UserData::ClientData;
using Veltra::Mosswork::UserData::GameData;
using Veltra::Mosswork::UserData::Data::FilePreferences;
using Veltra::Mosswork::UserData::Data::UserDataManager;

class UserDataTest : public testing::Test {
protected:
    void SetUp() override {
        // The folder has to be in place before the first use of the manager, because that is when
        // the record is loaded.
        Platform::Files::SetDataFolder(folder.Path());
        Veltra::Mosswork::UserData::Data::Register();
    }
    void TearDown() override { Engine::Scene::Clear(); }

    static UserDataManager& Manager() { return UserDataManager::Instance(); }
    /// The record as the device store holds it, once the queued writes have run.
    static boost::json::object Stored() {
        // Goes through the manager, so calling this on an empty store first creates and saves a
        // new player.
        Manager().Flush();
        return Engine::Json::Parse(FilePreferences().GetString(UserDataManager::keyDataAntiCheat)).as_object();
    }
    // Writes past the manager: one that is alive keeps its own record and replaces this text with
    // its next save.
    static void Store(const std::string& text) { FilePreferences().SetString(UserDataManager::keyDataAntiCheat, text); }
    /// Kills the manager as a quit would, so that the next `Manager()` loads the record again.
    static void Restart() {
        // Without the flush, a write still queued by the old manager could land on top of a record
        // the test stores next.
        Manager().Flush();
        Engine::Scene::Clear();
    }

    Platform::TempFolder folder;
};

TEST_F(UserDataTest, ANewRecordHoldsEveryFieldInOrderWithNullsWhereTheyAreUnset) {
    const boost::json::value json = Engine::Json::Write(ClientData());
    std::vector<std::string> keys;
    // Boost.JSON objects iterate in insertion order, so the positions checked below are the order
    // in which the fields are written.
    for (const auto& [key, value] : json.at("gameData").as_object()) {
        keys.emplace_back(key);
    }
    // The count and the three positions pin the stored layout, so a field that is added, dropped
    // or moved has to be changed here too.
    ASSERT_EQ(keys.size(), 62u);
    EXPECT_EQ(keys.front(), "level");
    EXPECT_EQ(keys[27], "profile");
    EXPECT_EQ(keys.back(), "inGamePuBundleData");
    const auto& game = json.at("gameData");
    EXPECT_TRUE(game.at("profile").at("playerName").is_null());
    EXPECT_TRUE(game.at("cliffAdventure").at("participantCodes").is_null());
    EXPECT_TRUE(game.at("tavimoPass").at("tavimoPassItemData").is_null());
    EXPECT_TRUE(game.at("weeklyEventInitData").at("participantCodes").is_null());
    // Unset and default-filled lists differ in the JSON: the start levels have ten entries and the
    // milestones are an empty array, while the participant codes are null.
    EXPECT_EQ(game.at("weeklyEventInitData").at("participantStartLevel").as_array().size(), 10u);
    EXPECT_EQ(game.at("playerAirBalloonStreakData").at("adsMilestone"), boost::json::array());
    // A date that was never set is the first day of year 1, since a month or day of zero would be
    // no date.
    EXPECT_EQ(game.at("noAdsStartTime"),
              Engine::Json::Parse(R"({"years":1,"months":1,"days":1,"hours":0,"minutes":0,"seconds":0})"));
    EXPECT_EQ(game.at("level"), 1);
    EXPECT_EQ(game.at("hammer"), 2);
    EXPECT_EQ(json.at("thirdPartyData").at("firebase_data").at("token"), "None");
    // The kind is what matters here: the token is a string from the start, unlike the profile's
    // name, which begins as null.
    EXPECT_TRUE(json.at("userInfo").at("token").is_string());
}

TEST_F(UserDataTest, ClockDefaultsFollowTheWeekAndTheLivesHeadStart) {
    struct Case {
        const char* now;
        int expectedDay;
    };
    // 2026-03-01 is a Sunday: the contest week begins the day after; on Monday the same day; Saturday five before.
    for (const Case& c : {Case{"2026-03-01T12:00:00", 2}, Case{"2026-03-02T12:00:00", 2},
                          Case{"2026-03-07T12:00:00", 2}, Case{"2026-03-08T12:00:00", 9}}) {
        Platform::Clock::UseVirtual(Platform::DateTime::ParseIso(c.now)->ToUniversal());
        const GameData game;
        // The start is midnight although the clock says noon. 2026-03-08 is the next Sunday, so
        // there the expected day moves on from the 2nd to the 9th.
        EXPECT_EQ(game.weeklyEventStartTime, TimeUtility::DateTimeData(2026, 3, c.expectedDay, 0, 0, 0)) << c.now;
    }
    Platform::Clock::UseVirtual(*Platform::DateTime::ParseIso("2026-03-02T12:00:00Z"));
    // From noon on 2 March back to 07:00 on 1 March is 29 hours, so a new record looks as if lives
    // were last requested that long ago.
    EXPECT_EQ(GameData().lastTimeRequestLives, TimeUtility::DateTimeData(2026, 3, 1, 7, 0, 0));
    // The clock is shared by the whole process; left virtual, it would hold later tests at this
    // date.
    Platform::Clock::UseReal();
}

TEST_F(UserDataTest, TheOwnProfileComesBackAsAMainProfile) {
    WeeklyContestData table;
    table.MainParticipantInfo = std::make_shared<WeeklyContestParticipantInfo>();
    // A main profile made from a plain one. Once written as text, the $type tag is what tells the
    // two apart.
    table.MainParticipantInfo->PlayerProfile = std::make_shared<MainPlayerProfile>(PlayerProfile());
    table.ParticipantInfos.emplace_back();
    const std::string text = Engine::Json::ToText(table);
    EXPECT_NE(text.find(R"("PlayerProfile":{"$type":"MainPlayerProfile")"), std::string::npos);
    const auto back = Engine::Json::FromText<WeeklyContestData>(text);
    EXPECT_TRUE(back.MainParticipantInfo->PlayerProfile->IsMainPlayer());
    // The entry added by default comes back with a profile too, and it is a plain one.
    EXPECT_FALSE(back.ParticipantInfos[0].PlayerProfile->IsMainPlayer());
}

TEST_F(UserDataTest, AFirstRunStoresANewPlayerTwiceInAStoreOnlyItsOwnerReads) {
    const ClientData& record = Manager().clientData;
    // Two saves are counted by the time the first access returns, hence 2 and not 1.
    EXPECT_EQ(record.sequence, 2);
    EXPECT_EQ(record.userInfo.displayName.substr(0, 7), "Player_");
    // The prefix takes 7 of the 14 characters, which leaves 7 for the part that differs between
    // players.
    EXPECT_EQ(record.userInfo.displayName.size(), 14u);
    EXPECT_GT(record.userInfo.device_id.size(), 3u);
    EXPECT_EQ(record.deviceInfo.platform, "android");
    EXPECT_GT(record.deviceInfo.deviceMemory, 0);
    EXPECT_EQ(Stored().at("sequence"), 2);
    // The group's and others' bits must all be clear, as the record carries the account's token.
    // The owner's bits are masked out and not checked.
    const auto permissions = std::filesystem::status(folder / FilePreferences::FILE_NAME).permissions();
    EXPECT_EQ(permissions & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);

    // Copied, because the restart destroys the manager that the record reference points into.
    const std::string name = record.userInfo.displayName;
    Restart();
    EXPECT_EQ(Manager().clientData.userInfo.displayName, name);
}

TEST_F(UserDataTest, AnUnreadableRecordIsKeptAsideBeforeANewOneBegins) {
    // Two ways to be unreadable: text that breaks off halfway, and well-formed JSON without
    // gameData. The second carries code 77 and a token, and neither may show up in the new record.
    const std::string withoutGame = R"({"sequence":9,"userInfo":{"code":77,"token":"secret"}})";
    for (const std::string& broken : {std::string("{\"sequence\": 9, \"userInfo\""), withoutGame}) {
        Store(broken);
        // This access creates the manager, so the broken text is loaded, set aside and replaced
        // here.
        const ClientData& record = Manager().clientData;
        EXPECT_EQ(record.userInfo.code, 0);
        EXPECT_EQ(record.userInfo.token, "");
        std::optional<std::string> kept;
        for (const std::string& file : Platform::Files::List(folder.Path())) {
            if (file.starts_with(UserDataManager::UNREADABLE_RECORD_PREFIX)) {
                kept = Platform::Files::ReadText(folder / file);
                EXPECT_EQ(std::filesystem::status(folder / file).permissions() & std::filesystem::perms::others_read,
                          std::filesystem::perms::none);
                // Removed so that the next case can find only its own copy.
                std::filesystem::remove(folder / file);
            }
        }
        // An optional without a value never equals a string, so a copy that was not made fails
        // here as well.
        EXPECT_EQ(kept, broken);
        // Without a restart the manager would go on with this record and not read the text of the
        // next case.
        Restart();
    }
}

TEST_F(UserDataTest, AStoredFieldOfTheWrongTypeTakesItsDefaultAndTheRestIsKept) {
    Manager().clientData.userInfo.code = 4321;
    Manager().clientData.gameData.hammer = 7;
    // The two fields were changed directly in the record, which saves nothing by itself, so the
    // save is asked for here.
    Manager().SaveDataToLocal(true);
    const boost::json::object good = Stored();
    Restart();
    struct Case {
        const char* field;
        boost::json::value stored;
    };
    // 1 << 31 is 2147483648, one more than a 32-bit int can hold. A number that does not fit is
    // treated like text in a number's place: the field takes its default.
    for (const Case& one : std::vector<Case>{{"coin", "abc"}, {"coin", int64_t{1} << 31}, {"level", "x"}}) {
        // Each case starts again from the good record, so exactly one field is wrong at a time.
        boost::json::object broken = good;
        broken["gameData"].as_object()[one.field] = one.stored;
        Store(boost::json::serialize(broken));
        const ClientData& record = Manager().clientData;
        EXPECT_EQ(record.userInfo.code, 4321) << one.field;
        EXPECT_EQ(record.gameData.hammer, 7) << one.field;
        // Coins and level are both checked in every case. The good record already holds 0 and 1,
        // so the broken field has to fall back to its default and the other has to stay as it was.
        EXPECT_EQ(Database::Coin(), 0) << one.field;
        EXPECT_EQ(Database::Level(), 1) << one.field;
        size_t kept = 0;
        for (const std::string& file : Platform::Files::List(folder.Path())) {
            if (file.starts_with(UserDataManager::UNREADABLE_RECORD_PREFIX)) {
                ++kept;
                // The copy holds the text as it was stored, broken field included, and not the
                // repaired record.
                EXPECT_EQ(Platform::Files::ReadText(folder / file), boost::json::serialize(broken));
                std::filesystem::remove(folder / file);
            }
        }
        EXPECT_EQ(kept, 1u) << "the record as it was is kept aside";
        Restart();
    }
}

TEST_F(UserDataTest, StoredCoinsLivesAndLevelBelowTheirFloorsAreRaisedToThem) {
    // The store is still empty, so this creates a new player and gives a complete record to edit.
    boost::json::object record = Stored();
    auto& game = record["gameData"].as_object();
    game["coin"] = -50;
    game["level"] = -3;
    game["heartData"].as_object()["heartCount"] = -2;
    // The manager made by Stored() has to go before the edited record is stored; otherwise its own
    // values would be read below.
    Restart();
    Store(boost::json::serialize(record));
    // The first read loads the record, and the floors are already applied: -50 coins give 0, level
    // -3 gives 1 and -2 lives give 0.
    EXPECT_EQ(Database::Coin(), 0);
    EXPECT_EQ(Database::Level(), 1);
    EXPECT_EQ(Database::HeartData().heartCount, 0);
}

TEST_F(UserDataTest, AfterAKillTheNextStartTakesANumberAboveEveryOneHandedOut) {
    const boost::json::object durable = Stored();
    const int durableSequence = static_cast<int>(durable.at("sequence").as_int64());
    // Counted saves, uploaded while a session was up, whose device writes were lost with the process.
    for (int coins = 1; coins <= 5; ++coins) {
        Database::SetCoin(coins);
    }
    const int handedOut = Manager().clientData.sequence;
    // The flush lets the five saves finish, so none can land after the old record is put back.
    // Putting it back then leaves the store as if those writes had been lost.
    Manager().Flush();
    Store(boost::json::serialize(durable));
    // Cleared without a quit broadcast, which is what sets this kill apart from the quit further
    // down.
    Engine::Scene::Clear();
    // With a first run at 2, five saves hand out numbers up to 7, so the next start must be above
    // 7 although the stored record still says 2. The record's own sequence is therefore not enough
    // to choose the next number.
    EXPECT_GT(Manager().clientData.sequence, handedOut);
    EXPECT_EQ(Database::Coin(), 0) << "the record is the durable one";
    // Makes sure that the saves really ran ahead of the stored record; without that gap the check
    // above would prove little.
    EXPECT_LT(durableSequence, handedOut);

    // A quit that wrote everything leaves nothing to step over: the start counts only its own save.
    const int quitWith = Manager().clientData.sequence;
    Engine::Scene::BroadcastQuit();
    Engine::Scene::Clear();
    EXPECT_LE(Manager().clientData.sequence, quitWith + 1);
}

TEST_F(UserDataTest, TheBuildsFactsComeFromTheBuildAndAnUpdateRenewsThem) {
    EXPECT_TRUE(std::regex_match(std::string(BuildConstant::APP_VERSION), std::regex(R"(\d+\.\d+\.\d+)")));
    // Held by value, since the manager is destroyed before the comparison with the renewed facts.
    const ApkInfo fresh = Manager().clientData.apkInfo;
    EXPECT_EQ(fresh.app_version, BuildConstant::APP_VERSION);
    EXPECT_EQ(fresh.package_name, BuildConstant::PACKAGE_NAME);
    EXPECT_EQ(fresh.app_version_int, 94);
    EXPECT_EQ(fresh.last_version_of_level, 82);
    EXPECT_EQ(fresh.install_vendor, "");

    // A record of an older version, whose level data moved on since: the update rebuilds the build's facts.
    boost::json::object older = Stored();
    older["apkInfo"].as_object()["app_version"] = "0.9.0";
    // 90 is above the build's 82 and 70 is below it. Both must end at 82, so the update takes the
    // build's value and neither the larger nor the stored one.
    older["apkInfo"].as_object()["last_version_of_level"] = 90;
    older["apkInfo"].as_object()["original_version_of_level"] = 70;
    Restart();
    Store(boost::json::serialize(older));
    const ApkInfo renewed = Manager().clientData.apkInfo;
    EXPECT_EQ(renewed.app_version, BuildConstant::APP_VERSION);
    EXPECT_EQ(renewed.last_version_of_level, 82);
    EXPECT_EQ(renewed.original_version_of_level, 82);
}

TEST_F(UserDataTest, SavesRaiseTheSequenceAndEndInTheStoreInOrder) {
    const int start = Manager().clientData.sequence;
    for (int coins = 1; coins <= 50; ++coins) {
        Database::SetCoin(coins);
    }
    // Each set is one save, so fifty of them add exactly 50 with none merged or skipped.
    EXPECT_EQ(Manager().clientData.sequence, start + 50);
    // Had the writes reached the store out of order, an earlier coin count would be the last one
    // there.
    EXPECT_EQ(Stored().at("gameData").at("coin"), 50);
    EXPECT_EQ(Stored().at("sequence"), start + 50);
}

TEST_F(UserDataTest, OlderKeysAreMovedOnceAndTheLevelFloorHolds) {
    auto& prefs = Platform::Preferences::Shared();
    EXPECT_EQ(Database::Level(), 1);
    prefs.SetInt(Database::KEY_MAX_LEVEL, 37);
    // The older key's maximum of 37 beats the 5 set here. The 40 set next is above it and stands.
    Database::SetLevel(5);
    EXPECT_EQ(Database::Level(), 37);
    Database::SetLevel(40);
    EXPECT_EQ(Database::Level(), 40);

    prefs.SetInt(Database::HAMMER_TUTORIAL_KEY, 1);
    prefs.SetInt(Database::HAMMER_KEY, 7);
    // The first read of the tutorial flag moves it into the record and counts one save; the second
    // finds it there and counts none. The hammer count is moved separately by its own first read,
    // which makes the second save.
    const int before = Manager().clientData.sequence;
    EXPECT_TRUE(Database::HammerTutorialIsComplete());
    EXPECT_EQ(Manager().clientData.sequence, before + 1);
    EXPECT_TRUE(Database::HammerTutorialIsComplete());
    EXPECT_EQ(Manager().clientData.sequence, before + 1);
    EXPECT_EQ(Database::HammerAmount(), 7);
    // The older key is deleted with the move, so a later read cannot bring the 7 back over a count
    // changed since.
    EXPECT_FALSE(prefs.HasKey(Database::HAMMER_KEY));
    EXPECT_EQ(Manager().clientData.sequence, before + 2);
}

TEST_F(UserDataTest, DeviceOnlyValuesAndTheDailyLoginDoNotSave) {
    const int before = Manager().clientData.sequence;
    Database::SetTempRainbowAmount(3);
    Database::SetPlayerDailyLoginData(PlayerDailyLoginData{2, 9000, true});
    EXPECT_EQ(Database::TempRainbowAmount(), 3);
    EXPECT_EQ(Database::PlayerDailyLoginData().milestone, 2);
    // Both values can be read back at once, yet neither write has raised the sequence.
    EXPECT_EQ(Manager().clientData.sequence, before);
}

TEST_F(UserDataTest, EveryWriteTellsItsGroupOnceTheValueIsInTheRecord) {
    using Group = Database::Group;
    Engine::Tracked owner;
    std::vector<Group> told;
    int coinsWhenTold = -1;
    Database::OnChanged.Subscribe(owner, [&](Group group) {
        told.push_back(group);
        // Reads the coins from inside the notice, to see whether the record already holds the new
        // value at that moment.
        coinsWhenTold = Database::Coin();
    });
    struct Case {
        const char* write;
        std::function<void()> run;
        Group group;
    };
    // Telling does not depend on saving or on a real change: the daily login is told though it is
    // not saved, and the lives entry writes back the value it has just read.
    const std::vector<Case> cases = {
        {"coins", [] { Database::SetCoin(77); }, Group::Coins},
        {"level", [] { Database::SetLevel(9); }, Group::Level},
        {"lives", [] { Database::SetHeartData(Database::HeartData()); }, Group::Lives},
        {"hammer", [] { Database::SetHammerAmount(4); }, Group::Boosters},
        {"swap tutorial", [] { Database::SetSwapTutorialIsComplete(true); }, Group::Boosters},
        {"device-only rainbow", [] { Database::SetTempRainbowAmount(2); }, Group::Boosters},
        {"no ads", [] { Database::SetNoAdsStartTime(TimeUtility::DateTimeData(Platform::Clock::Now())); }, Group::Shop},
        {"daily login, unsaved", [] { Database::SetPlayerDailyLoginData(PlayerDailyLoginData{}); }, Group::Daily},
        {"free reward", [] { Database::SetDailyRewardFreeRewardExpireTime(Platform::Clock::Now()); }, Group::Daily},
        {"bricks", [] { Database::SetBrick(3); }, Group::HomeCity},
        {"profile", [] { Database::SetHasRenamed(true); }, Group::Profile},
        {"a change through the root", [] { Database::SaveDataToServer(); }, Group::Record},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.write);
        told.clear();
        each.run();
        // Comparing the whole list catches a second notice as well as a wrong group.
        EXPECT_EQ(told, std::vector<Group>{each.group});
    }
    told.clear();
    // The table left 77 coins, so a notice sent before the write would have read 77 here.
    Database::SetCoin(31);
    EXPECT_EQ(coinsWhenTold, 31);

    // An older count moved on its first read is a write as well; the second read writes nothing.
    Platform::Preferences::Shared().SetInt(Database::UNDO_KEY, 6);
    told.clear();
    EXPECT_EQ(Database::UndoAmount(), 6);
    EXPECT_EQ(Database::UndoAmount(), 6);
    EXPECT_EQ(told, std::vector<Group>{Group::Boosters});
}

TEST_F(UserDataTest, AServerReplacementTellsTheWholeAndRestartsTheGameOnce) {
    using Group = Database::Group;
    Engine::Tracked owner;
    std::vector<Group> told;
    int restarts = 0;
    Database::OnChanged.Subscribe(owner, [&](Group group) { told.push_back(group); });
    UserDataManager::OnRestartGame.Subscribe(owner, [&] { ++restarts; });

    ClientData server;
    server.gameData.coin = 640;
    ScUpdateAllData whole;
    whole.FromJson(boost::json::object{{"clientData", Engine::Json::Write(server)}});
    whole.OnData();
    // A replacement tells Record once and not each group in turn, so a listener that cares only
    // for coins has to react to Record too.
    EXPECT_EQ(told, std::vector<Group>{Group::Record});
    EXPECT_EQ(restarts, 1);

    told.clear();
    ScUpdateGameData game;
    game.FromJson(boost::json::object{{"sequence", 5}, {"gameData", Engine::Json::Write(server.gameData)}});
    game.OnData();
    EXPECT_EQ(told, std::vector<Group>{Group::Record});
    EXPECT_EQ(restarts, 2);

    // A replacement that is refused changes nothing, so nothing is told and nothing restarts.
    told.clear();
    ScUpdateGameData empty;
    empty.FromJson(boost::json::object{{"sequence", 3}});
    empty.OnData();
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(restarts, 2);
}

TEST_F(UserDataTest, AGameReplacementWinsWithALowerSequenceAndKeepsTheAccount) {
    Manager().clientData.sequence = 52;
    Manager().clientData.userInfo.code = 1234;
    // Taken before the replacement and checked after it: the held value must keep its 5 lives when
    // the record gets 1.
    const HeartSystem::HeartData heldBefore = Database::HeartData();
    ScUpdateGameData message;
    GameData server;
    server.coin = 999;
    server.heartData.heartCount = 1;
    // 40 is below the local 52 and is still taken: the server's number replaces the local one and
    // is not compared with it.
    message.FromJson(boost::json::object{{"sequence", 40}, {"gameData", Engine::Json::Write(server)}});
    message.OnData();
    EXPECT_EQ(Manager().clientData.sequence, 40);
    EXPECT_EQ(Database::Coin(), 999);
    EXPECT_EQ(Database::HeartData().heartCount, 1);
    EXPECT_EQ(heldBefore.heartCount, 5);
    // The message carries game data only, so the account in the record is left alone.
    EXPECT_EQ(Manager().clientData.userInfo.code, 1234);
    EXPECT_EQ(Stored().at("sequence"), 40);
}

TEST_F(UserDataTest, AServerRecordForAnotherAccountIsRefusedAndOneForThisAccountIsKeptInBounds) {
    Manager().clientData.userInfo.code = 1234;
    Database::SetCoin(12);
    const int before = Manager().clientData.sequence;
    ClientData other;
    // Code 1 against the local 1234 makes this another account's record. It is refused as a whole,
    // so neither its code nor its 777 coins arrive.
    other.userInfo.code = 1;
    other.gameData.coin = 777;
    ScUpdateAllData moving;
    moving.FromJson(boost::json::object{{"clientData", Engine::Json::Write(other)}});
    moving.OnData();
    EXPECT_EQ(Manager().clientData.userInfo.code, 1234);
    EXPECT_EQ(Database::Coin(), 12);
    EXPECT_EQ(Manager().clientData.sequence, before);

    ClientData own = other;
    own.userInfo.code = 1234;
    // Values far outside the bounds on an otherwise acceptable record. It is taken, with coins and
    // lives raised to 0 and the level lowered to the configured maximum.
    own.gameData.coin = std::numeric_limits<int>::min();
    own.gameData.level = 1'000'000'000;
    own.gameData.heartData.heartCount = -5;
    ScUpdateAllData whole;
    whole.FromJson(boost::json::object{{"clientData", Engine::Json::Write(own)}});
    whole.OnData();
    EXPECT_EQ(Database::Coin(), 0);
    EXPECT_EQ(Database::HeartData().heartCount, 0);
    EXPECT_EQ(Database::Level(),
              Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig::Instance<LevelConfig>()->MaxLevel);
    // The same game data sent by the other message must meet the same bounds.
    ScUpdateGameData game;
    game.FromJson(boost::json::object{{"sequence", 9}, {"gameData", Engine::Json::Write(own.gameData)}});
    game.OnData();
    EXPECT_EQ(Database::Coin(), 0);
    EXPECT_EQ(Stored().at("gameData").at("level"), 1150);
}

TEST_F(UserDataTest, ReplacementsWithoutTheirPartsChangeNothing) {
    Database::SetCoin(12);
    const int before = Manager().clientData.sequence;
    ClientData server;
    server.gameData.coin = 500;
    boost::json::value withoutUser = Engine::Json::Write(server);
    // Everything else stays valid, including the 500 coins, so a record taken over in part would
    // show as 500.
    withoutUser.as_object().erase("userInfo");

    // The incomplete record comes in plain and packed form, and a game update without game data
    // follows. None of the three may change the coins or the sequence.
    ScUpdateAllData whole;
    whole.FromJson(boost::json::object{{"clientData", withoutUser}});
    whole.OnData();
    ScUpdateAllDataDecode packed;
    packed.FromJson(
        boost::json::object{{"clientData", JsonCompressing::Compressing(Engine::Json::Serialize(withoutUser))}});
    packed.OnData();
    ScUpdateGameData game;
    game.FromJson(boost::json::object{{"sequence", 3}});
    game.OnData();
    EXPECT_EQ(Database::Coin(), 12);
    EXPECT_EQ(Manager().clientData.sequence, before);

    // The same packed form with a complete record is accepted, which shows that the missing part,
    // and not the packing, caused the refusal.
    ScUpdateAllDataDecode good;
    good.FromJson(boost::json::object{{"clientData", JsonCompressing::Compressing(Engine::Json::ToText(server))}});
    good.OnData();
    EXPECT_EQ(Database::Coin(), 500);
}

TEST(JsonCompressingTest, RoundTripsAndRefusesWhatIsNotAWholeSmallStream) {
    // Mixes characters of one to four bytes in UTF-8, so a loss anywhere in the byte stream would
    // show.
    const std::string text = R"({"displayName":"Jérôme 東京 🎲"})";
    const std::string packed = JsonCompressing::Compressing(text);
    EXPECT_EQ(JsonCompressing::Decompressing(packed), text);
    EXPECT_EQ(packed.find('\n'), std::string::npos);
    EXPECT_EQ(JsonCompressing::Compressing(""), "");
    EXPECT_EQ(JsonCompressing::Decompressing(""), "");
    // A refusal gives an empty string, the same as an empty input, so a caller cannot tell the two
    // apart by the result. The first text is no base64; the next is valid base64 around something
    // that is not gzip.
    EXPECT_EQ(JsonCompressing::Decompressing("not base64!"), "");
    EXPECT_EQ(JsonCompressing::Decompressing(Platform::Codec::Base64Encode("plain, not gzip")), "");
    // One byte over the limit. A run of spaces packs very small, so the limit has to be applied to
    // the unpacked size and not to the input's length.
    const std::string bomb(JsonCompressing::MAX_DECOMPRESSED_BYTES + 1, ' ');
    EXPECT_EQ(JsonCompressing::Decompressing(JsonCompressing::Compressing(bomb)), "");
}

}  // namespace

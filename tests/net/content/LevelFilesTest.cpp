/*
 * Checks how level sets sent by the server reach the disk, and how the version and hash kept in
 * the preferences follow them. A test plants preferences and files in a temporary data folder,
 * then either delivers a message straight to its handler or runs one of the checks that send a
 * message. It reads the outcome back from the folder, the preferences, the user data manager or
 * the recording channel. Handlers finish their work before returning, so results are checked
 * without waiting.
 */
#include "net/content/LevelFiles.h"

#include "net/BuildConstant.h"
#include "net/NetFixture.h"
#include "net/connection/SendMessageWorker.h"
#include "net/content/CheckVersionLevel.h"
#include "net/content/LevelMessages.h"
#include "net/data/Register.h"
#include "net/data/UserDataManager.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Veltra::Mosswork::UserData::Data::UserDataManager;

class LevelFilesTest : public Net::NetTest {
protected:
    // Runs in a fixed order: the data folder is redirected before the base set-up and the
    // registration, so files they touch land in the temporary folder.
    void SetUp() override {
        Platform::Files::SetDataFolder(folder.Path());
        Net::NetTest::SetUp();
        Veltra::Mosswork::UserData::Data::Register();
        // No test here logs in, so the login check is replaced by one that says yes.
        Net::SendMessageWorker::SetLoginCheck([] { return true; });
        // Fills in `channel`, which is null until now and which SentOnce dereferences.
        session = ActiveSession(channel);
    }

    static Platform::Preferences& Preferences() { return Platform::Preferences::Shared(); }

    // Takes the message as an rvalue so that a temporary can be passed. Parsing and handling
    // happen in the same call, with no server or queue between them.
    static void Deliver(Net::SCMessage&& message, const std::string& json) {
        message.FromJson(Engine::Json::Parse(json));
        message.OnData();
    }

    static void Touch(const fs::path& file) {
        fs::create_directories(file.parent_path());
        // The stream is a temporary, so the file is closed by the end of this statement. Its "{}"
        // lets a test tell a planted file from a delivered one.
        std::ofstream(file) << "{}";
    }

    // The marker makes an absent file fail as a readable mismatch instead of an access to an empty
    // optional.
    static std::string Read(const fs::path& file) { return Platform::Files::ReadText(file).value_or("<missing>"); }

    /// The JSON of the one message sent under `event`.
    boost::json::object SentOnce(std::string_view event) const {
        std::vector<boost::json::object> found;
        for (const auto& sent : channel->sent) {
            if (sent.event == event) {
                found.push_back(sent.json.as_object());
            }
        }
        // An ASSERT cannot be used in a function that returns a value. With no match the caller
        // gets an empty object, and its `at` calls then throw.
        EXPECT_EQ(found.size(), 1u) << event;
        return found.empty() ? boost::json::object() : found.front();
    }

    // Declared first and therefore destroyed last, after the session.
    Platform::TempFolder folder;
    Net::RecordingChannel* channel = nullptr;
    std::shared_ptr<Net::VSession> session;
};

TEST_F(LevelFilesTest, ServerLevelsAreWrittenAsSentUnderTheirFileNamesAndAnOlderSetIsIgnored) {
    Preferences().SetInt(CheckVersionLevel::VERSION_OF_LEVEL, 90);
    // 85 is below the stored 90, so the whole set is dropped and not even the folder is created.
    Deliver(ScUpdateLevels(), R"({"last_version": 85, "levels_data": [{"level": 7, "levelData": "old"}]})");
    EXPECT_FALSE(Platform::Files::Exists(LevelFiles::ServerFolder()));

    // An equal version is accepted; only a lower one is refused. The level text is a JSON string,
    // so its escaped quotes arrive on disk as plain ones.
    Deliver(ScUpdateLevels(), R"({"last_version": 90, "levels_data": [{"level": 7, "levelData": "{\"a\": 1}"},
                                                                   {"level": 12, "levelData": "twelve"}]})");
    EXPECT_EQ(Read(folder / "server_levels" / "Level 7.txt"), R"({"a": 1})");
    EXPECT_EQ(Read(folder / "server_levels" / "Level 12.txt"), "twelve");
    EXPECT_EQ(Preferences().GetInt(CheckVersionLevel::VERSION_OF_LEVEL), 90);

    // An empty list is still a valid set: nothing to write, but the version moves to 95 in both
    // the preferences and the manager.
    Deliver(ScUpdateLevels(), R"({"last_version": 95, "levels_data": []})");
    EXPECT_EQ(Preferences().GetInt(CheckVersionLevel::VERSION_OF_LEVEL), 95);
    EXPECT_EQ(UserDataManager::Instance().LastVersionOfLevel(), 95);
    // A message without any list is not the same as one with an empty list: 99 is newer than 95,
    // yet the version stays.
    Deliver(ScUpdateLevels(), R"({"last_version": 99})");
    EXPECT_EQ(Preferences().GetInt(CheckVersionLevel::VERSION_OF_LEVEL), 95);
}

TEST_F(LevelFilesTest, AFailedWriteKeepsTheOldVersionAndHashSoTheSetIsAskedForAgain) {
    Preferences().SetInt(CheckVersionLevel::VERSION_OF_LEVEL, 82);
    Preferences().SetString(CheckVersionLevel::MD5_TEXT_LEVELS, "old-hash");
    // A folder where a level file belongs cannot be replaced by the file.
    fs::create_directories(folder / "server_levels" / "Level 8.txt" / "x");
    fs::create_directories(folder / "ab_levels" / "B" / "Level 8.txt" / "x");

    Deliver(ScUpdateLevels(), R"({"last_version": 90, "levels_data": [{"level": 8, "levelData": "eight"},
                                                                   {"level": 9, "levelData": "nine"}]})");
    // Level 8 fails first and level 9 is still written, so one failure does not stop the rest of
    // the set.
    EXPECT_EQ(Read(folder / "server_levels" / "Level 9.txt"), "nine");
    // The version moves only when every file was written. Storing 90 here would make the missing
    // level 8 look delivered.
    EXPECT_EQ(Preferences().GetInt(CheckVersionLevel::VERSION_OF_LEVEL), 82);

    Deliver(SCUpdateABLevels(), R"({"md5_text_levels": "new-hash", "ab_levels_value": "B",
                                     "levels_data": [{"level": 8, "levelData": "eight"}]})");
    EXPECT_EQ(Preferences().GetString(CheckVersionLevel::MD5_TEXT_LEVELS), "old-hash");
}

TEST_F(LevelFilesTest, AbLevelsGoToTheVariantFolderAndADeleteEmptiesItBeforeTheHashIsStored) {
    Touch(folder / "ab_levels" / "B" / "Level 3.txt");
    // The same file under another variant shows that the deletion stays within the folder named by
    // the message.
    Touch(folder / "ab_levels" / "C" / "Level 3.txt");
    Deliver(SCUpdateABLevels(), R"({"md5_text_levels": "h1", "ab_levels_value": "B", "delete_all_old_txts": true,
                                     "levels_data": [{"level": 7, "levelData": "seven"}]})");
    EXPECT_FALSE(Platform::Files::Exists(folder / "ab_levels" / "B" / "Level 3.txt"));
    // Level 7 survives a message that also deletes, so the deletion has to come before the
    // writing.
    EXPECT_EQ(Read(folder / "ab_levels" / "B" / "Level 7.txt"), "seven");
    EXPECT_TRUE(Platform::Files::Exists(folder / "ab_levels" / "C" / "Level 3.txt"));
    EXPECT_EQ(Preferences().GetString(CheckVersionLevel::MD5_TEXT_LEVELS), "h1");

    // With the delete flag set, a message without a list is still carried out: the folder goes and
    // the new hash is stored.
    Deliver(SCUpdateABLevels(), R"({"md5_text_levels": "h2", "ab_levels_value": "B", "delete_all_old_txts": true})");
    EXPECT_FALSE(Platform::Files::Exists(folder / "ab_levels" / "B"));
    EXPECT_EQ(Preferences().GetString(CheckVersionLevel::MD5_TEXT_LEVELS), "h2");
}

TEST_F(LevelFilesTest, AVariantThatIsNotOnePlainFolderNameIsIgnoredAndDeletesNothing) {
    Preferences().SetString(CheckVersionLevel::MD5_TEXT_LEVELS, "kept");
    Touch(folder / "keep.txt");
    Touch(folder / "ab_levels" / "Level 1.txt");
    // Joined to `ab_levels`, ".." would name the data folder itself, "." and "" the parent of all
    // variants, and "/tmp" would replace the path altogether. With the delete flag on, accepting
    // one would remove far more than a variant.
    for (const char* variant : {"..", ".", "", "../..", "a/b", "/tmp"}) {
        SCUpdateABLevels message;
        message.md5_text_levels = "evil";
        message.ab_levels_value = variant;
        message.delete_all_old_txts = true;
        message.levels_data = std::vector<LevelItem>{{1, "x"}};
        message.OnData();
        EXPECT_EQ(Preferences().GetString(CheckVersionLevel::MD5_TEXT_LEVELS), "kept") << variant;
    }
    EXPECT_TRUE(Platform::Files::Exists(folder / "keep.txt"));
    // The "{}" from Touch is still there, so the message's "x" was not written for "." or ""
    // either.
    EXPECT_EQ(Read(folder / "ab_levels" / "Level 1.txt"), "{}");
    EXPECT_EQ(Platform::Files::List(folder / "ab_levels"), std::vector<std::string>{"Level 1.txt"});
    EXPECT_FALSE(LevelFiles::AbFolder("..").has_value());
    EXPECT_EQ(LevelFiles::AbFolder("B"), folder / "ab_levels" / "B");
}

TEST_F(LevelFilesTest, FirstRunSetsTheBuiltInVersionAndReportsNoServerFiles) {
    CheckVersionLevel::CheckVersion();
    const boost::json::object check = SentOnce("cs_check_levels");
    // With no app version stored, the built-in level version 82 serves as both the original and
    // the last one.
    EXPECT_EQ(check.at("last_version").as_int64(), 82);
    EXPECT_EQ(check.at("original_version").as_int64(), 82);
    EXPECT_EQ(check.at("app_version").as_string(), std::string(BuildConstant::APP_VERSION));
    EXPECT_EQ(check.at("max_level_of_client").as_int64(), 1150);
    EXPECT_EQ(check.at("max_level_get_from_server").as_int64(), 0);
    EXPECT_EQ(Preferences().GetString(CheckVersionLevel::LAST_VERSION), std::string(BuildConstant::APP_VERSION));
    EXPECT_EQ(UserDataManager::Instance().OriginalVersionOfLevel(), 82);
    EXPECT_EQ(UserDataManager::Instance().LastVersionOfLevel(), 82);
}

TEST_F(LevelFilesTest, TheSameAppVersionKeepsANewerLevelSet) {
    Preferences().SetString(CheckVersionLevel::LAST_VERSION, std::string(BuildConstant::APP_VERSION));
    Preferences().SetInt(CheckVersionLevel::VERSION_OF_LEVEL, 90);
    Touch(folder / "server_levels" / "Level 1.txt");
    CheckVersionLevel::CheckVersion();
    const boost::json::object check = SentOnce("cs_check_levels");
    EXPECT_EQ(check.at("last_version").as_int64(), 90);
    EXPECT_EQ(check.at("original_version").as_int64(), 82);
    // The one file is Level 1, so this holds for a count as well as for a highest level.
    EXPECT_EQ(check.at("max_level_get_from_server").as_int64(), 1);
}

TEST_F(LevelFilesTest, AnUpdateDeletesTheServerLevelsButNotTheAbLevels) {
    // Stands for an earlier app version, which makes this run an update.
    Preferences().SetString(CheckVersionLevel::LAST_VERSION, "0.9.9");
    Preferences().SetInt(CheckVersionLevel::VERSION_OF_LEVEL, 90);
    for (int level = 1; level <= 37; ++level) {
        Touch(folder / "server_levels" / LevelFiles::FileName(level));
    }
    Touch(folder / "ab_levels" / "B" / "Level 1.txt");
    CheckVersionLevel::CheckVersion();
    const boost::json::object check = SentOnce("cs_check_levels");
    // The stored 90 falls back to the built-in 82, in step with the deleted files.
    EXPECT_EQ(check.at("last_version").as_int64(), 82);
    EXPECT_EQ(check.at("max_level_get_from_server").as_int64(), 0);
    // Only the contents go; the folder itself stays.
    EXPECT_TRUE(Platform::Files::Exists(folder / "server_levels"));
    EXPECT_TRUE(Platform::Files::Exists(folder / "ab_levels" / "B" / "Level 1.txt"));
}

TEST_F(LevelFilesTest, VersionsCompareByTheirParts) {
    using V = std::vector<int>;
    EXPECT_EQ(CheckVersionLevel::ParseVersion("1.10.2"), V({1, 10, 2}));
    // One part is too few and five are too many. Empty parts, letters, signs and trailing spaces
    // are refused rather than skipped.
    for (const char* bad : {"1", "1.2.3.4.5", "1..2", "1.a", "", "1.2.", "-1.2", "1.2 "}) {
        EXPECT_FALSE(CheckVersionLevel::ParseVersion(bad).has_value()) << bad;
    }
    // Parts compare as numbers from the left: 10 beats 9 at the second part, although as text
    // "1.10" sorts before "1.9".
    EXPECT_TRUE(CheckVersionLevel::IsNewer({1, 10}, {1, 9, 9}));
    // When the shared parts are equal the longer version is newer, even if its extra part is 0.
    EXPECT_TRUE(CheckVersionLevel::IsNewer({1, 2, 0}, {1, 2}));
    EXPECT_FALSE(CheckVersionLevel::IsNewer({1, 2}, {1, 2}));
    EXPECT_FALSE(CheckVersionLevel::IsNewer({0, 9, 9}, {1, 0}));
}

TEST_F(LevelFilesTest, TheAbCheckCarriesTheStoredHashAndTheConfiguredVariant) {
    Preferences().SetString(CheckVersionLevel::MD5_TEXT_LEVELS, "abc");
    CheckVersionLevel::CheckAbLevel();
    const boost::json::object check = SentOnce("cs_check_ab_levels");
    EXPECT_EQ(check.at("md5_text_levels").as_string(), "abc");
    EXPECT_EQ(check.at("ab_levels_value").as_string(), "None");

    // Goes over the same channel as the check above; SentOnce filters by event, so the two do not
    // disturb each other's count.
    CsLevelError(12).Send();
    EXPECT_EQ(SentOnce("cs_level_error").at("level").as_int64(), 12);
}

}  // namespace

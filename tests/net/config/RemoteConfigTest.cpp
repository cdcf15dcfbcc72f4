/*
 * Fetches configurations over HTTP from a local server and checks the typed records that come out
 * of them. A test starts a gateway with a fixed reply, sets it as the host and fetches; once the
 * fetch returns, its outcome can be asked for, and records requested from then on are built from
 * the stored reply. Records already held keep their values, and a failed fetch leaves the earlier
 * reply in force. Host, reply and records belong to the process, so tests start apart from each
 * other only through a new data folder. One test goes further and starts a second process on the
 * folder that the first has filled.
 */
#include "framework/sdk/LocalServer.h"
#include "framework/sdk/store/VDataPool.h"
#include "net/config/ConfigRequest.h"
#include "net/config/GameConfigs.h"
#include "net/config/RemoteConfigMessages.h"
#include "net/config/SdkConfigs.h"
#include "net/config/VeltraConfig.h"
#include "platform/Files.h"
#include "support/ExitWhileWorking.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <mutex>
#include <thread>

namespace {

using namespace Veltra::VeltraCore::Scripts::RemoteConfig;
using ExecState = VeltraConfig::ExecState;
using Veltra::Testing::LocalServer;

/// A gateway that always answers with `reply`, and a data folder of the test's own, so that each test starts as a
/// first start.
class RemoteConfig : public ::testing::Test {
protected:
    // The folder's name is the same for the tests of one process, so what the test before stored
    // is deleted before the folder is used again.
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 fmt::format("tavimo-config-{}-{}", ::getpid(), ::testing::UnitTest::GetInstance()->random_seed());
        std::filesystem::remove_all(folder);
        Platform::Files::SetDataFolder(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The handler copies the reply, because it answers long after this function has returned. It
    // also writes to the fixture's `paths`, so a server must not outlive the fixture; as a local
    // of the test body it does not.
    LocalServer Gateway(std::string reply, int status = 200) {
        return LocalServer([this, reply, status](const std::string& path, const std::string&) {
            paths.push_back(path);
            return LocalServer::Reply{status, reply};
        });
    }
    // Returns when the request is over, whether it worked or not, so callers can check the outcome
    // on the next line.
    static void Fetch(const LocalServer& server) {
        VeltraConfig::SetHost(server.Url(""));
        VeltraConfig::VConfigInit::UpdateFromWeb();
    }

    std::filesystem::path folder;
    std::vector<std::string> paths;
};

TEST_F(RemoteConfig, WithoutAHostNothingIsAskedAndEveryRecordHasItsDefaults) {
    VeltraConfig::SetHost("");
    VeltraConfig::VConfigInit::UpdateFromWeb();
    // An empty host counts as a failed fetch, yet the records below can still be read and hold
    // their defaults.
    EXPECT_EQ(VeltraConfig::UpdateFromNet(), ExecState::Failed);
    const auto revive = VeltraConfig::Instance<ReviveConfig>();
    EXPECT_EQ(revive->reviveStartPrice, 1000);
    EXPECT_EQ(revive->jumpStepTimePercent, 200);
    EXPECT_FLOAT_EQ(VeltraConfig::Instance<InGameConfig>()->maxMovesBonus1, 0.15f);
    EXPECT_EQ(VeltraConfig::Instance<PowerupConfig>()->hammerBundleValue, "1000coin,15hammer,1swap,1refresh,1undo");
    EXPECT_EQ(VeltraConfig::Instance<LevelConfig>()->AB_LEVELS_VALUE, "None");
    EXPECT_EQ(VeltraConfig::Instance<Tavimo::RemoteConfig::TavimoPassStartTimeConfig>()->endTimeMilestone,
              "08/09/2024");
    EXPECT_EQ(VeltraConfig::Instance<Veltra::VeltraGoogleUMP::VeltraUMPConfig>()->v_ump_consent, 1);
    EXPECT_TRUE(VeltraConfig::Instance<Tavimo::RemoteConfig::AirBalloonRewardsConfig>()->airBalloonRewards.starts_with(
        "{streakNum:2,normalRewards:{coin:100,hammer:1},adsRewards:{coin:25}},{streakNum:2,"));
    // Compares the two pointers, not the contents: a second request for a record hands out the
    // same object.
    EXPECT_EQ(VeltraConfig::Instance<ReviveConfig>(), revive) << "built once and shared";
    EXPECT_EQ(VeltraConfig::AbTestingString(), "");
    EXPECT_EQ(VeltraConfig::RunningAbTesting(), "");
}

// A new reply does not change a record that is in use; it leads to a new one. The record taken
// before the fetch therefore still says 25 while the next one says 40, and a reader does not see
// its values change halfway.
TEST_F(RemoteConfig, AFetchedValueReachesNewRecordsWhileOldOnesKeepTheirs) {
    const LocalServer server = Gateway(R"({"runningAbTesting": "spring", "configs": {"coinWinReward": "40"}})");
    const auto before = VeltraConfig::Instance<Tavimo::RemoteConfig::CoinConfig>();
    Fetch(server);
    EXPECT_EQ(VeltraConfig::UpdateFromNet(), ExecState::Succeed);
    EXPECT_EQ(paths, std::vector<std::string>{std::string(VeltraConfig::CONFIG_PATH)});
    EXPECT_EQ(VeltraConfig::Instance<Tavimo::RemoteConfig::CoinConfig>()->coinWinReward, 40);
    EXPECT_EQ(before->coinWinReward, 25);
    EXPECT_EQ(VeltraConfig::RunningAbTesting(), "spring");
    const boost::json::value stored =
        Veltra::VeltraCore::Scripts::Repositories::VDataPool::Instance().GetOrDefault<boost::json::value>(
            std::string(VConfigRepo::Config), nullptr);
    // The reply is stored as it came, so the value is still the text "40" here; it is turned into
    // a number only when a record is built.
    EXPECT_EQ(stored.at("configs").at("coinWinReward"), "40") << "kept for the next start";
}

TEST_F(RemoteConfig, AFailedFetchKeepsWhatWasThere) {
    const LocalServer good = Gateway(R"({"configs": {"coinWinReward": 40}})");
    Fetch(good);
    // The four replies fail at different points: a bad status with a readable body, a body that is
    // not JSON, `configs` as an array instead of an object, and `abTestingFields` as a text
    // instead of an array.
    for (const auto& [status, body] : std::vector<std::pair<int, std::string>>{
             {500, "{}"}, {200, "not json"}, {200, R"({"configs": [1]})"}, {200, R"({"abTestingFields": "a"})"}}) {
        SCOPED_TRACE(body);
        const LocalServer bad = Gateway(body, status);
        Fetch(bad);
        EXPECT_EQ(VeltraConfig::UpdateFromNet(), ExecState::Failed);
        EXPECT_EQ(VeltraConfig::Instance<Tavimo::RemoteConfig::CoinConfig>()->coinWinReward, 40);
    }
    // A reply longer than any configuration needs is cut off, whatever it holds.
    const LocalServer huge = Gateway(R"({"configs": {"coinWinReward": 41}, "pad": ")" +
                                     std::string(ConfigRequest::MAX_REPLY_BYTES, ' ') + R"("})");
    // The padding alone is as long as the limit, so the rest of the reply pushes it over. The 41
    // would show if any part of it were used.
    Fetch(huge);
    EXPECT_EQ(VeltraConfig::UpdateFromNet(), ExecState::Failed) << "a reply over the limit";
    EXPECT_EQ(VeltraConfig::Instance<Tavimo::RemoteConfig::CoinConfig>()->coinWinReward, 40);
    VeltraConfig::SetHost("http://127.0.0.1:1");
    VeltraConfig::VConfigInit::UpdateFromWeb();
    EXPECT_EQ(VeltraConfig::UpdateFromNet(), ExecState::Failed) << "nobody listening";
    EXPECT_EQ(VeltraConfig::Instance<Tavimo::RemoteConfig::CoinConfig>()->coinWinReward, 40);
}

// Values are converted to the type of the field: " 4 " becomes 4, 300.0 becomes 300, 1 becomes
// true, 7 becomes "7" and true becomes "True". A value that cannot be converted costs its own
// record all fetched values, and the other records are not touched. A key that no record knows
// does no harm.
TEST_F(RemoteConfig, LooseValuesConvertAndOneBadValueResetsOnlyItsRecord) {
    const LocalServer server = Gateway(R"({"configs": {
        "reviveStartPrice": "12", "reviveAddPrice": 300.0, "maxReviveAds": " 4 ",
        "stackDropMode": 1, "maxMoves": "abc", "maxMovesBonus1": "0.5",
        "homeBuilding": "false", "brickWinReward": 90,
        "showDailyLoginIcon": 1, "dailyTaskKey": 7, "Theme": true,
        "hammerPrice": 1.5, "swapPrice": 700,
        "unknownKey": {"nested": []}}})");
    Fetch(server);
    const auto revive = VeltraConfig::Instance<ReviveConfig>();
    EXPECT_EQ(revive->reviveStartPrice, 12);
    EXPECT_EQ(revive->reviveAddPrice, 300);
    EXPECT_EQ(revive->maxReviveAds, 4);
    const auto home = VeltraConfig::Instance<HomeBuildingConfig>();
    EXPECT_FALSE(home->homeBuilding);
    EXPECT_EQ(home->brickWinReward, 90);
    EXPECT_TRUE(VeltraConfig::Instance<DailyLoginIconConfig>()->showDailyLoginIcon);
    EXPECT_EQ(VeltraConfig::Instance<DailyTaskConfig>()->dailyTaskKey, "7");
    EXPECT_EQ(VeltraConfig::Instance<Tavimo::RemoteConfig::TavimoPassThemeConfig>()->Theme, "True");

    // "abc" is no number: every key of that record falls back, the good ones too.
    const auto inGame = VeltraConfig::Instance<InGameConfig>();
    EXPECT_EQ(inGame->stackDropMode, InGameConfig::SIMPLE);
    EXPECT_EQ(inGame->maxMoves, -1);
    EXPECT_FLOAT_EQ(inGame->maxMovesBonus1, 0.15f);
    // 1.5 coins is not a whole number.
    EXPECT_EQ(VeltraConfig::Instance<PowerupConfig>()->swapPrice, 500);
}

// The tested fields are b, c, b and gone. The repeated b counts once, and gone, which has no
// value, is kept as null and leaves nothing behind its colon, which gives "b:x_c:2_gone:". Only d
// is left for the plain ones.
TEST_F(RemoteConfig, AbTestedKeysAreCountedOnceAndKeptApartFromThePlainOnes) {
    const LocalServer server = Gateway(R"({"abTestingFields": ["b", "c", "b", "gone"],
        "campaignMeta": {"early": true}, "configs": {"b": "x", "c": 2, "d": 1}})");
    Fetch(server);
    EXPECT_EQ(VeltraConfig::AbTestingString(), "b:x_c:2_gone:");
    EXPECT_EQ(Engine::Json::Serialize(VConfigRepo::TestingConfigs()), R"({"b":"x","c":2,"gone":null})");
    EXPECT_EQ(Engine::Json::Serialize(VConfigRepo::NonTestConfigs()), R"({"d":1})");

    // The next request hands the variant back, so that the service keeps the player in it.
    const LocalServer next = Gateway("{}");
    Fetch(next);
    const std::string request = next.LastRequest();
    // The headers of an HTTP request end with an empty line; the 4 skips the characters of that
    // separator, so that only the JSON body is parsed.
    const boost::json::value body = Engine::Json::Parse(request.substr(request.find("\r\n\r\n") + 4));
    EXPECT_EQ(Engine::Json::Serialize(body.at("abTestingConfigs")), R"({"b":"x","c":2,"gone":null})");
    EXPECT_EQ(body.at("campaignMeta").at("early"), true);
    EXPECT_EQ(VeltraConfig::AbTestingString(), "") << "rebuilt from the new, empty reply";
}

// The tested key b is left out. The others are sent as texts: 1 as "1", true as "True", null as an
// empty text and a list as its JSON.
TEST_F(RemoteConfig, TheServerIsToldThePlainValuesInForceAsTexts) {
    const LocalServer server = Gateway(R"({"abTestingFields": ["b"],
        "configs": {"b": "x", "d": 1, "on": true, "name": "N", "gone": null, "list": [1, 2]}})");
    Fetch(server);
    const boost::json::value answer = CSRemoteConfigRsp::InForce().ToJson();
    EXPECT_EQ(Engine::Json::Serialize(answer.at("remote_configs")),
              R"({"d":"1","on":"True","name":"N","gone":"","list":"[1,2]"})");
}

// Holds the server's answer back while a second thread reads. Both sides wait on one condition
// variable with a flag of their own, so a notification that comes early or is meant for the other
// side does no harm.
TEST_F(RemoteConfig, ReadersNeverWaitForTheRequest) {
    std::mutex mutex;
    std::condition_variable changed;
    bool asked = false;
    bool release = false;
    LocalServer slow([&](const std::string&, const std::string&) {
        std::unique_lock lock(mutex);
        asked = true;
        changed.notify_all();
        changed.wait(lock, [&] { return release; });
        return LocalServer::Reply{200, R"({"abTestingFields": ["a"], "configs": {"a": 1}})"};
    });
    VeltraConfig::SetHost(slow.Url(""));
    std::thread fetch([] { VeltraConfig::VConfigInit::UpdateFromWeb(); });
    {
        std::unique_lock lock(mutex);
        // Only when the server has been asked is the request certainly under way; checking earlier
        // could find the fetch not yet begun.
        changed.wait(lock, [&] { return asked; });
    }
    EXPECT_EQ(VeltraConfig::UpdateFromNet(), ExecState::Processing);
    auto reading = std::async(std::launch::async, [] { return VeltraConfig::AbTestingString(); });
    // The result is only noted here and checked after the join. The server has to be released
    // first, or the fetching thread could not end.
    const bool answered = reading.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    {
        std::lock_guard lock(mutex);
        release = true;
    }
    changed.notify_all();
    fetch.join();
    EXPECT_TRUE(answered) << "the A/B-test string waited for the network";
    // The reader got the value from before the reply; the new one holds only after the fetch has
    // been joined.
    EXPECT_EQ(reading.get(), "");
    EXPECT_EQ(VeltraConfig::AbTestingString(), "a:1");
}

// The status is 0 only if the process ends normally although a worker is still asking for records.
TEST_F(RemoteConfig, RecordsCanBeReadOnAWorkerWhileTheProcessExits) {
    EXPECT_EQ(Tavimo::Testing::ExitStatusWhileWorking([] { (void)VeltraConfig::Instance<PowerupConfig>(); }), 0);
}

// Three threads read while five fetches replace the configuration. A reader may see the default 25
// or the fetched 60, but nothing else. The last check shows that no record built from the older
// state stays behind as the shared one.
TEST_F(RemoteConfig, RecordsBuiltOnManyThreadsDuringFetchesEndOnTheLastReply) {
    const LocalServer server = Gateway(R"({"configs": {"coinWinReward": 60}})");
    VeltraConfig::SetHost(server.Url(""));
    std::vector<std::thread> readers;
    std::atomic<bool> stop = false;
    for (int i = 0; i < 3; ++i) {
        readers.emplace_back([&] {
            while (!stop) {
                const int coins = VeltraConfig::Instance<Tavimo::RemoteConfig::CoinConfig>()->coinWinReward;
                EXPECT_TRUE(coins == 25 || coins == 60) << coins;
            }
        });
    }
    for (int i = 0; i < 5; ++i) {
        VeltraConfig::VConfigInit::UpdateFromWeb();
    }
    stop = true;
    for (std::thread& reader : readers) {
        reader.join();
    }
    EXPECT_EQ(VeltraConfig::Instance<Tavimo::RemoteConfig::CoinConfig>()->coinWinReward, 60);
}

// The next start is another process: this test runs the one below in a child, on the data folder it left behind.
constexpr const char* NEXT_START_FOLDER = "TAVIMO_NEXT_START_FOLDER";

// The child shares nothing with this process but the folder, so the pool has to be written to disk
// before the child starts. The call waits for the child, and the folder is removed only
// afterwards, in TearDown.
TEST_F(RemoteConfig, AFetchedValueStillHoldsAtTheNextStartWithoutTheService) {
    const LocalServer server = Gateway(R"({"configs": {"coinWinReward": 40, "maxMoves": 18}})");
    Fetch(server);
    ASSERT_EQ(VeltraConfig::UpdateFromNet(), ExecState::Succeed);
    ASSERT_TRUE(Veltra::VeltraCore::Scripts::Repositories::VDataPool::Instance().SaveData()) << "as at a stop";
    // The link is resolved here because in the child's shell /proc/self/exe would name another
    // program. The variable tells the child which folder to read, and the filter keeps it to the
    // one test.
    const std::string command =
        fmt::format("{}={} {} --gtest_filter=RemoteConfigNextStart.* >/dev/null", NEXT_START_FOLDER, folder.string(),
                    std::filesystem::read_symlink("/proc/self/exe").string());
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

// Uses no fixture, since its SetUp would move the process to an empty folder of its own. In an
// ordinary run the variable is not set and the test is skipped.
TEST(RemoteConfigNextStart, ReadsTheStoredReply) {
    const char* given = std::getenv(NEXT_START_FOLDER);
    if (!given) {
        GTEST_SKIP() << "the second half of the test above";
    }
    Platform::Files::SetDataFolder(given);
    VeltraConfig::SetHost("");
    VeltraConfig::VConfigInit::UpdateFromWeb();
    // The fetch fails for lack of a host, so the 40 and the 18 below can only come from the stored
    // reply.
    EXPECT_EQ(VeltraConfig::UpdateFromNet(), ExecState::Failed);
    EXPECT_EQ(VeltraConfig::Instance<Tavimo::RemoteConfig::CoinConfig>()->coinWinReward, 40);
    EXPECT_EQ(VeltraConfig::Instance<InGameConfig>()->maxMoves, 18);
}

// The list is read on first use and then kept for the process. An entry that is no number keeps
// its place with a marker value, so the later days do not move up. The second reply has two
// entries, and the size of 3 shows that it was not read.
TEST_F(RemoteConfig, DailyCoinsAreReadOncePerRun) {
    const LocalServer first = Gateway(R"({"configs": {"coinDailyReward": "50,x,400"}})");
    Fetch(first);
    using Tavimo::RemoteConfig::CoinConfigUtility;
    EXPECT_EQ(CoinConfigUtility::CoinDailyReward(),
              (std::vector<int>{50, CoinConfigUtility::UNREADABLE_DAILY_REWARD, 400}));
    const LocalServer second = Gateway(R"({"configs": {"coinDailyReward": "1,2"}})");
    Fetch(second);
    EXPECT_EQ(CoinConfigUtility::CoinDailyReward().size(), 3u) << "a new configuration waits for the next start";
}

// Splitting keeps empty parts, so "a1,,b2" gives three ids and an empty text gives one empty id.
// An id has to match as a whole: "b" is not found although "b2" is listed.
TEST(RemoteConfigRecords, HelpersReadTheirTexts) {
    InGameDebugConfig debug;
    EXPECT_TRUE(debug.IsShowDebug("")) << "an empty list is one empty id";
    debug.whiteList = "a1,,b2";
    EXPECT_EQ(debug.WhiteList(), (std::vector<std::string>{"a1", "", "b2"}));
    EXPECT_TRUE(debug.IsShowDebug("b2"));
    EXPECT_FALSE(debug.IsShowDebug("b"));
}

}  // namespace

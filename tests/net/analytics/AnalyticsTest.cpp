/*
 * Builds analytics records and checks the JSON they turn into, the payloads they leave in the send
 * queue and the batches that reach a local HTTP server. A test makes records, sends or enqueues
 * them, and reads them back by having the queue write itself into the data pool and taking that
 * list out again. The queue, the pool, the host and the log listener are shared by the whole
 * process, so the fixture resets them around each test. Order matters inside a test too: play
 * counts, purchase totals, running numbers and action chains depend on the records made before.
 * Tests of delivery start a server and set its URL as the host before they flush.
 */
#include "framework/sdk/LocalServer.h"
#include "framework/sdk/actions/VAction.h"
#include "framework/sdk/store/VDataPool.h"
#include "net/analytics/CheckServices.h"
#include "net/analytics/LogSendService.h"
#include "net/analytics/PreDefines.h"
#include "net/analytics/Telmora.h"
#include "net/attribution/VeltraAppsFlyer.h"
#include "net/config/VConfigRepo.h"
#include "net/repositories/VDeviceInfoRepo.h"
#include "net/repositories/VPlayerInfoRepo.h"
#include "net/sdk/VeltraMain.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace Veltra::VeltraAnalytics::Scripts;
using namespace Veltra::VeltraAnalytics::Scripts::Models::Messages::PreDefines;
using Payloads::DataWrapper;
using Payloads::LogSendService;
using Veltra::Testing::LocalServer;
using Veltra::VeltraCore::Scripts::Repositories::VDataPool;

// Throws when the text is malformed or its top level is not an object, which ends the running test
// as a failure, so callers need no check of their own.
boost::json::object Json(const std::string& text) {
    return boost::json::parse(text).as_object();
}

/// An empty send queue and a log that the test can read.
class Analytics : public ::testing::Test {
protected:
    // The order counts: the data folder is switched before the pool is touched, and the host is
    // emptied before the queue is drained. The listener comes last, so `lines` starts without the
    // messages of this preparation.
    void SetUp() override {
        // A data pool of the run's own: marks and counters of an earlier run would change every count.
        folder = std::filesystem::temp_directory_path() / fmt::format("tavimo-analytics-{}", ::getpid());
        // The name holds only the process id, so the tests of one process share this path, and a
        // run that was killed may have left it behind. Removing a folder that does not exist is no
        // error.
        std::filesystem::remove_all(folder);
        Platform::Files::SetDataFolder(folder);
        LogSendService::SetHost("");
        // Drains what an earlier test left in memory: saving moves the waiting payloads into the
        // pool, and deleting the stored list then drops them. Deleting alone would leave the queue
        // in memory untouched.
        LogSendService::Instance().SaveRequest();
        VDataPool::Instance().Delete(std::string(LogSendService::CachedRequestList));
        Platform::Log::SetListener([this](Platform::Log::Level, std::string_view line) {
            std::lock_guard guard(mutex);
            lines.emplace_back(line);
        });
    }
    // The listener captures `this`, so it is detached before the fixture and its `lines` go away.
    // The host is emptied because a test may have pointed it at a server that has stopped by now.
    void TearDown() override {
        Platform::Log::SetListener({});
        LogSendService::SetHost("");
        std::filesystem::remove_all(folder);
    }
    // Looks for a part of a line among everything logged since SetUp. The lines are not cleared in
    // between, so a check that something was not logged has to stand before the step that logs it.
    bool Logged(std::string_view part) {
        std::lock_guard guard(mutex);
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
    // Takes the waiting payloads out through the same stored list that a stop of the game would
    // leave. The list is deleted after reading, so a second call returns only what was queued
    // since; with nothing stored the result is empty.
    static std::vector<DataWrapper> TakeWaiting() {
        LogSendService::Instance().SaveRequest();
        auto kept = VDataPool::Instance().GetOrDefault<std::vector<DataWrapper>>(
            std::string(LogSendService::CachedRequestList), {});
        VDataPool::Instance().Delete(std::string(LogSendService::CachedRequestList));
        return kept;
    }

    std::filesystem::path folder;
    // Guards `lines`: records can be built on worker threads, and these may log while the test is
    // searching.
    std::mutex mutex;
    std::vector<std::string> lines;
};

// The cases form one history of level 7001, so their order is part of the test. The first Pass
// stays a Pass, while the Pass and the Fail after it become ReplayPass and ReplayFail. A Skip
// keeps its status and adds a play but no fail, which is why the last row has 2 fails and 5 plays.
TEST_F(Analytics, LevelRecordsTurnIntoReplaysAfterTheFirstPassAndCountPlaysAndFails) {
    struct Case {
        // `given` is what the game reports and `sent` is the status the record ends up with.
        LevelStatus given;
        LevelStatus sent;
        int failCount;
        int playCount;
        int level;
    };
    // The first pass raises the highest passed level, which the record then carries.
    const Case cases[] = {
        {LevelStatus::Fail, LevelStatus::Fail, 1, 1, 0},
        {LevelStatus::Pass, LevelStatus::Pass, 1, 2, 7001},
        {LevelStatus::Pass, LevelStatus::ReplayPass, 1, 3, 7001},
        {LevelStatus::Fail, LevelStatus::ReplayFail, 2, 4, 7001},
        {LevelStatus::Skip, LevelStatus::Skip, 2, 5, 7001},
    };
    // Starting at -1 makes 0 the expected number of the first record; after that each one must be
    // exactly one higher.
    int lastApiId = -1;
    for (const Case& one : cases) {
        VLevelLog record(7001, "hard", one.given, std::chrono::milliseconds(12'900), 30);
        record.Send();
        const boost::json::object json = Json(record.ToJson());
        EXPECT_EQ(json.at("status$").as_int64(), static_cast<int>(one.sent));
        EXPECT_EQ(json.at("failCount").as_int64(), one.failCount);
        EXPECT_EQ(json.at("playCount").as_int64(), one.playCount);
        // 12,900 milliseconds become 12 seconds: the rest is cut off, not rounded up to 13.
        EXPECT_EQ(json.at("duration").as_int64(), 12);
        EXPECT_EQ(json.at("currentLevel$").as_int64(), 7001);
        EXPECT_EQ(json.at("level").as_int64(), one.level);
        EXPECT_EQ(json.at("apiId").as_int64(), lastApiId + 1) << "one running number per record class";
        lastApiId = static_cast<int>(json.at("apiId").as_int64());
    }
    const std::vector<DataWrapper> waiting = TakeWaiting();
    ASSERT_EQ(waiting.size(), std::size(cases));
    EXPECT_EQ(waiting[0].event, "v_sdk_level_data");
    // The payload's send time equals the creation time inside the record, so a payload that waits
    // in the queue still tells when its record was made.
    EXPECT_EQ(waiting[0].clientSendTime, Json(waiting[0].data).at("clientCreateDate").as_int64());
}

// An absent value leaves its key out of the JSON altogether: empty parameters give no `paramsStr`,
// and no level gives no `currentLevel`. A negative amount is raised to zero, so -50 goes out as 0.
TEST_F(Analytics, RecordsLeaveOutAbsentTextsAndClampNegatives) {
    const boost::json::object event = Json(VEventLog("opened", {}, std::nullopt).ToJson());
    EXPECT_FALSE(event.contains("paramsStr"));
    EXPECT_FALSE(event.contains("currentLevel"));
    // The pool is fresh and holds no `server_account_id`, so the player's own account id stands in
    // for it.
    EXPECT_EQ(event.at("serverAccountId"), event.at("accountId$$")) << "until the server names one";
    EXPECT_EQ(event.at("eventName$").as_string(), "opened");
    EXPECT_EQ(event.at("sdkVersion").as_string(), "2.3.0");
    EXPECT_EQ(event.at("uuid").as_string().size(), 36u);
    const boost::json::object withParams = Json(VEventLog("opened", {{"from", "home"}}, 4).ToJson());
    // The parameters travel as JSON text inside a string, not as a nested object, so a reader has
    // to parse them a second time.
    EXPECT_EQ(withParams.at("paramsStr").as_string(), R"({"from":"home"})");
    const boost::json::object resource = Json(VResourceLog(FlowType::Sink, "coin", "coin", "shop", -50, 12).ToJson());
    EXPECT_EQ(resource.at("amount").as_int64(), 0);
    EXPECT_EQ(resource.at("flowType$").as_int64(), 1);
}

TEST_F(Analytics, TheEnvelopeCarriesThePlayersAndTheDevicesFacts) {
    using Veltra::VeltraCore::Scripts::Repositories::VDeviceInfoRepo;
    using Player = Veltra::VeltraCore::Scripts::Repositories::News::VPlayerInfoRepo;
    // The facts are set before the record is built. The advertisement counts differ so that the
    // sum shows which kinds went in: 4 interstitials and 2 rewarded give 6, and the 50 banners
    // would stand out at once.
    Player::SetAccountID("account-9");
    Player::Ad::SetAdCountOf(Enum::AdType::Interstitial, 4);
    Player::Ad::SetAdCountOf(Enum::AdType::Reward, 2);
    Player::Ad::SetAdCountOf(Enum::AdType::Banner, 50);
    Player::InApp::SetInAppCount(3);
    // This stored key is the one that replaces the fallback to `accountId$$`.
    VDataPool::Instance().Save("server_account_id", std::string("server-1"));
    const VPropertyLog record("music", "off", 0, 1);
    const boost::json::object json = Json(record.ToJson());
    EXPECT_EQ(json.at("accountId$$"), "account-9");
    EXPECT_EQ(json.at("serverAccountId"), "server-1");
    EXPECT_EQ(json.at("adCount"), 6) << "interstitials and rewarded ads; banners do not count";
    EXPECT_EQ(json.at("inAppCount"), 3);
    EXPECT_EQ(json.at("gameId"), "com.brackwell.tavimo");
    EXPECT_EQ(json.at("gameName"), "tavimo");
    EXPECT_EQ(json.at("platform"), "android");
    EXPECT_EQ(json.at("deviceId").as_string(), VDeviceInfoRepo::DeviceId());
    EXPECT_EQ(json.at("appVersion$").as_string(), VDeviceInfoRepo::AppVersion());
    // Holds because the data folder is new: with no earlier version stored, the installed version
    // is the present one.
    EXPECT_EQ(json.at("installVersion$").as_string(), VDeviceInfoRepo::AppVersion()) << "this is the first start";
    EXPECT_EQ(json.at("language").as_string(), VDeviceInfoRepo::Language());
    const DataWrapper payload(record);
    EXPECT_EQ(payload.packageName, "com.brackwell.tavimo");
    EXPECT_EQ(payload.platform, "android");
}

// Runs on a virtual clock so that the change of day is exact. Days are counted by the calendar,
// not by 24 hours: the start is at 12:00, 11 hours later it is 23:00 on the same day, and 2 more
// hours make it 01:00 on the next, which is day 1 after only 13 hours.
TEST_F(Analytics, ARetentionRecordGoesOutOnTheInstallsFirstStartAndOnTheFirstStartOfEachLaterDay) {
    using Services::RetentionCheckService;
    using Veltra::VeltraCore::Scripts::Inits::VeltraMain;
    using Veltra::VeltraCore::Scripts::Utils::VActions::Base::VAction;
    Platform::Clock::UseVirtual(Platform::DateTime(2026, 3, 2, 12, 0, 0));
    // The scheduled action waits for the SDK to have started, so the test declares that done
    // instead of running the whole start.
    VeltraMain::SetInitState(VeltraMain::ExecState::Succeed);
    // The record is made by a scheduled action once the SDK has started: runs the scheduler until it is queued.
    const auto retentionRecords = [] {
        std::vector<boost::json::object> found;
        // The number of looks is bounded, so a record that does not come shows up as a wrong count
        // in the assertion instead of a test that hangs. The yield gives worker threads time
        // between two looks.
        for (int look = 0; look < 20'000 && found.empty(); ++look) {
            VAction::RunScheduler();
            std::this_thread::yield();
            // Each look empties the queue, so payloads of other events that turn up here are
            // dropped.
            for (const DataWrapper& payload : TakeWaiting()) {
                if (payload.event == "v_sdk_retention_data") {
                    found.push_back(Json(payload.data));
                }
            }
        }
        return found;
    };

    RetentionCheckService::Init();
    std::vector<boost::json::object> sent = retentionRecords();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("day"), 0);
    EXPECT_EQ(sent[0].at("localDate"), "2026-03-02");
    EXPECT_EQ(sent[0].at("retentionDay$"), 0);
    EXPECT_EQ(sent[0].at("installDay$"), "2026-03-02");

    Platform::Clock::Advance(Platform::TimeSpan::FromHours(11));
    EXPECT_FALSE(RetentionCheckService::RetentionChanged()) << "the same day";
    RetentionCheckService::Init();
    // The queue of actions is checked rather than the records, because an unwanted action would
    // only show in the records after the scheduler had run.
    EXPECT_TRUE(VAction::ActionQueue().IsEmpty()) << "nothing scheduled a second time on one day";

    Platform::Clock::Advance(Platform::TimeSpan::FromHours(2));
    EXPECT_TRUE(RetentionCheckService::RetentionChanged());
    RetentionCheckService::Init();
    sent = retentionRecords();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("day"), 1);
    EXPECT_EQ(sent[0].at("retentionDay$"), 1);
    EXPECT_EQ(sent[0].at("installDay$"), "2026-03-02");
    EXPECT_EQ(Json(VPropertyLog("music", "on", 0, 1).ToJson()).at("retentionDay$"), 1) << "every record carries it";
    // The Init above has marked the new day, so the same question that was true before it is now
    // false.
    EXPECT_FALSE(RetentionCheckService::RetentionChanged());
    // The clock belongs to the process, and later tests expect real time.
    Platform::Clock::UseReal();
}

// Totals are kept per mode: 30 and 45 seconds of one mode add up to 75, while `sessionTime` stays
// at the 45 of its own session and the other mode starts at 5.
TEST_F(Analytics, SessionsAddUpPerModeAndPurchasesCountOnceInTheirCurrency) {
    const boost::json::object first = Json(VSessionLog("USER_TOTAL_TIME", std::chrono::seconds(30), 0).ToJson());
    const boost::json::object second = Json(VSessionLog("USER_TOTAL_TIME", std::chrono::seconds(45), 0).ToJson());
    const boost::json::object other = Json(VSessionLog("other", std::chrono::seconds(5), 2).ToJson());
    EXPECT_EQ(first.at("modeTotalTime"), 30);
    EXPECT_EQ(second.at("modeTotalTime"), 75);
    EXPECT_EQ(second.at("sessionTime"), 45);
    EXPECT_EQ(second.at("gameMode$"), "USER_TOTAL_TIME");
    EXPECT_EQ(other.at("modeTotalTime"), 5);

    using Player = Veltra::VeltraCore::Scripts::Repositories::News::VPlayerInfoRepo;
    // Begins at 2 so that the purchase has to read the stored count and raise it to 3, not merely
    // write a 1.
    Player::InApp::SetInAppCount(2);
    const boost::json::object bought =
        Json(VInAppLog("coins_1", 4.5, "", "shop", "t-1", std::nullopt, 0, "order-1").ToJson());
    EXPECT_TRUE(Logged("Null or empty currency code of InAppLog, considering it as USD"));
    EXPECT_EQ(bought.at("isoCurrencyCode"), "USD");
    // Prices are sent as text with two decimals, while the lifetime value stays a number.
    EXPECT_EQ(bought.at("price"), "4.50");
    EXPECT_EQ(bought.at("inAppCount"), 3);
    EXPECT_EQ(bought.at("inAppLtv").as_double(), 4.5);
    EXPECT_EQ(bought.at("ltvIsoCurrencyCode"), "USD");
    EXPECT_FALSE(bought.contains("purchaseToken"));
    EXPECT_EQ(bought.at("productId$"), "coins_1");

    // The second kind of purchase record only reads the totals: count and lifetime value stay at 3
    // and 4.5. Its price of -1 is raised to zero and written as "0.00".
    const boost::json::object refunded =
        Json(VInAppLog2("coins_1", -1, "EUR", "shop", "t-2", std::string("token"), 0, "order-2", "failed").ToJson());
    EXPECT_EQ(refunded.at("price"), "0.00");
    EXPECT_EQ(refunded.at("status"), "failed");
    EXPECT_EQ(refunded.at("inAppCount"), 3) << "only the purchase record counts";
    EXPECT_EQ(refunded.at("inAppLtv").as_double(), 4.5);
    EXPECT_EQ(refunded.at("purchaseToken"), "token");
    EXPECT_EQ(Player::InApp::InAppCount(), 3);
}

// Building a record moves the chain, not sending it: `first` is never sent, yet `second` starts
// from its action. "GameStart" is expected only while no earlier action record has moved the
// chain.
TEST_F(Analytics, ActionRecordsChainTheActionsAndGoOutOnlyWhileSwitchedOn) {
    using namespace Veltra::VeltraCore::Scripts::RemoteConfig;
    const VActionLog first("OpenShop");
    VActionLog second("CloseShop");
    EXPECT_EQ(first.aFrom, "GameStart");
    EXPECT_EQ(second.aFrom, "OpenShop");
    EXPECT_EQ(second.aTo, "CloseShop");
    EXPECT_EQ(second.sessionUid, first.sessionUid);
    EXPECT_EQ(second.sessionUid.size(), 36u);
    second.Send();
    EXPECT_TRUE(TakeWaiting().empty()) << "switched off by default";

    // Saves a reply straight into the configuration store, which turns the switch on without a
    // request.
    ConfigResponse reply;
    reply.configs["vCoreAnalyticActionLogEnable"] = true;
    VConfigRepo::Save(reply);
    VActionLog third("Play");
    third.Send();
    const std::vector<DataWrapper> waiting = TakeWaiting();
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0].event, "v_sdk_action_data");
    const boost::json::object json = Json(waiting[0].data);
    // The record that was held back by the switch still counts as the previous action.
    EXPECT_EQ(json.at("aFrom$"), "CloseShop");
    EXPECT_EQ(json.at("aTo$"), "Play");
    EXPECT_GE(json.at("aTime").as_int64(), 0);
}

// The steps given are 0 and then 2, so step 1 is missing when the second record is made. Both
// faults in the order are only logged; the constructors still deliver a record.
TEST_F(Analytics, FunnelStepsOutOfOrderOrTwiceAreLoggedAndStillMade) {
    VFunnelLog first("tutorial-7002", "first", 0, 1);
    VFunnelLog third("tutorial-7002", "third", 2, 1);
    EXPECT_TRUE(Logged("Funnel tutorial-7002 not created in order"));
    // Has to stand before the repeated step below, which logs exactly this text.
    EXPECT_FALSE(Logged("already joined"));
    VFunnelLog again("tutorial-7002", "first", 0, 1);
    EXPECT_TRUE(Logged("already joined the funnel tutorial-7002 of the priority 0"));
    // The filled-in day shows that the repeated step produced a record with its fields set.
    EXPECT_EQ(again.funnelDay.size(), 10u);
}

TEST_F(Analytics, BatchesGoOutInTheEnvelopeAndFailedOnesWaitForTheNextFlush) {
    std::mutex received;
    std::vector<std::pair<std::string, std::string>> requests;
    int status = 500;
    // The handler works on the test's own locals, so these are declared before the server and
    // outlive it. A 500 answers the first flush and a 200 the second.
    LocalServer server([&](const std::string& path, const std::string& body) {
        std::lock_guard guard(received);
        requests.emplace_back(path, body);
        return LocalServer::Reply{status, status == 200 ? R"({"successCount":3,"failCount":0,"errors":[]})" : "down"};
    });
    LogSendService::SetHost(server.Url(""));
    for (int level : {1, 2, 3}) {
        // The record is built on a worker. Waiting for one before starting the next keeps the
        // queue in the order 1, 2, 3, which the last check relies on.
        const auto work = Brackwell::Runtime::Telmora::PropertyLog(level, "sound", "on", 0);
        while (!work->Done() && !work->Exception()) {
            std::this_thread::yield();
        }
        ASSERT_TRUE(work->Done());
    }
    LogSendService& service = LogSendService::Instance();
    service.FlushQueue();
    // The flush has finished with the reply when it returns, so the queue can be counted right
    // away.
    EXPECT_EQ(service.Waiting(), 3u) << "a failed batch comes back whole";
    status = 200;
    service.FlushQueue();
    EXPECT_EQ(service.Waiting(), 0u);
    ASSERT_EQ(requests.size(), 2u);
    // The first request is the failed attempt; the second carries the same three payloads again.
    EXPECT_EQ(requests[1].first, "/batch/event-log-v2");
    const boost::json::array batch = boost::json::parse(requests[1].second).as_array();
    ASSERT_EQ(batch.size(), 3u);
    std::vector<int64_t> levels;
    // There are three layers to unpack: the batch is an array of strings, each string is the JSON
    // of a payload, and its `data` is once more the JSON text of the record.
    for (const boost::json::value& text : batch) {
        const boost::json::object payload = Json(std::string(text.as_string()));
        std::vector<std::string> keys;
        for (const auto& entry : payload) {
            keys.emplace_back(entry.key());
        }
        // A Boost.JSON object keeps the order in which its keys were inserted, so this fixes the
        // order of the keys as well as their names.
        EXPECT_EQ(keys,
                  (std::vector<std::string>{"data", "clientSendTime", "event", "packageName", "platform", "URL"}));
        EXPECT_EQ(payload.at("event").as_string(), "v_sdk_property_data");
        // A payload names the address for single events even when it travels in a batch.
        EXPECT_EQ(payload.at("URL").as_string(), server.Url("/event-log-v2"));
        levels.push_back(Json(std::string(payload.at("data").as_string())).at("currentLevel").as_int64());
    }
    EXPECT_EQ(levels, (std::vector<int64_t>{1, 2, 3}));
}

// A reply of 200 settles a batch even if it names failures: these are logged and the payloads do
// not come back, unlike after a 500. A single payload goes to another path, whose success is a
// plain sentence instead of JSON.
TEST_F(Analytics, RepliesNamingFailuresAreLoggedAndNotRetried) {
    LocalServer server([](const std::string& path, const std::string&) {
        if (path == "/event-log-v2") {
            return LocalServer::Reply{200, "Request processed successfully.\r\n"};
        }
        return LocalServer::Reply{
            200,
            R"({"successCount":0,"failCount":2,"errors":[{"exception":"bad","data":"a"},{"exception":"worse","data":"b"}]})"};
    });
    LogSendService::SetHost(server.Url(""));
    DataWrapper payload(VPropertyLog("music", "off", 0, 1));
    payload.Send();
    EXPECT_FALSE(Logged("has been sent failed")) << "a line break after the success text is no failure";
    LogSendService& service = LogSendService::Instance();
    // The same payload is queued twice to match the two failures that the batch reply names.
    service.Enqueue(payload);
    service.Enqueue(payload);
    service.FlushQueue();
    EXPECT_TRUE(Logged("a has been sent failed with the response of: bad"));
    EXPECT_TRUE(Logged("b has been sent failed with the response of: worse"));
    EXPECT_EQ(service.Waiting(), 0u);
}

// Walks through a stop and a start: five payloads are saved, a new one is queued, and loading puts
// the saved ones behind it. The result is "new" first and the saved value "4" last, at index 5.
TEST_F(Analytics, PayloadsWaitingAtAStopComeBackBehindNewOnesAndTheQueueDropsTheOldest) {
    LogSendService& service = LogSendService::Instance();
    for (int level = 0; level < 5; ++level) {
        service.Enqueue(DataWrapper(VPropertyLog("kept", std::to_string(level), 0, level)));
    }
    service.SaveRequest();
    EXPECT_EQ(service.Waiting(), 0u);
    EXPECT_EQ(VDataPool::Instance()
                  .GetOrDefault<std::vector<DataWrapper>>(std::string(LogSendService::CachedRequestList), {})
                  .size(),
              5u);
    service.Enqueue(DataWrapper(VPropertyLog("new", "", 0, 9)));
    service.LoadRequests();
    // Loading removes the stored list, so the same payloads are not loaded again at a later start.
    EXPECT_FALSE(VDataPool::Instance().HasKey(std::string(LogSendService::CachedRequestList)));
    std::vector<DataWrapper> waiting = TakeWaiting();
    ASSERT_EQ(waiting.size(), 6u);
    EXPECT_EQ(Json(waiting[0].data).at("pName$").as_string(), "new");
    EXPECT_EQ(Json(waiting[5].data).at("pValue$").as_string(), "4");

    for (int i = 0; i < 150; ++i) {
        service.Enqueue(DataWrapper(VPropertyLog("flood", std::to_string(i), 0, 0)));
    }
    waiting = TakeWaiting();
    // Of the 150 payloads only the newest remain, one more than QUEUE_LIMIT. The last one queued,
    // 149, is still at the end, so the losses were at the front.
    ASSERT_EQ(waiting.size(), LogSendService::QUEUE_LIMIT + 1);
    EXPECT_EQ(Json(waiting.back().data).at("pValue$").as_string(), "149");
}

// A reply is parsed first and stored only if that worked, so the stored text can be read at the
// next start. Values that are present are taken one by one, and "yes" does not count as true.
TEST_F(Analytics, ConversionDataIsReadBeforeItIsKeptSoBadTextNeverBreaksALaterStart) {
    const std::string key(VeltraAppsFlyer::VELTRA_APPSFLYER_CONVERSION_DATA);
    VeltraAppsFlyer::OnConversionDataSuccess(R"({"media_source":"ads","is_first_launch":true,"is_retargeting":"yes"})");
    EXPECT_EQ(VeltraAppsFlyer::Values().appsflyerMediaSource, "ads");
    EXPECT_TRUE(VeltraAppsFlyer::Values().appsflyerIsFirstLaunch);
    EXPECT_FALSE(VeltraAppsFlyer::Values().appsflyerIsRetargeting);
    const std::string good = VDataPool::Instance().GetOrDefault<std::string>(key, "");

    VeltraAppsFlyer::OnConversionDataSuccess("{not json");
    // The malformed text has left the stored copy exactly as it was.
    EXPECT_EQ(VDataPool::Instance().GetOrDefault<std::string>(key, ""), good);
    VeltraAppsFlyer::OnConversionDataSuccess(R"({"af_status":"Organic","is_first_launch":"FALSE"})");
    EXPECT_EQ(VeltraAppsFlyer::Values().appsflyerMediaSource, "ads") << "an absent key keeps its value";
    EXPECT_EQ(VeltraAppsFlyer::Values().appsflyerAfStatus, "Organic");
    // The flag was true after the first reply, so the text "FALSE" has really changed it.
    EXPECT_FALSE(VeltraAppsFlyer::Values().appsflyerIsFirstLaunch);
    EXPECT_EQ(Json(VPropertyLog("a", "b", 0, 0).ToJson()).at("appsflyerAfStatus").as_string(), "Organic");
}

}  // namespace

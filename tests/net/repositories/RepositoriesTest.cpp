/*
 * Checks the facts stored about the player and the device, and the configuration request built
 * from them. The repositories keep their values in one shared key-value pool, so a test can put a
 * value there before calling a repository, or read the raw key afterwards to prove that it was
 * stored. The request test at the end brings the others together: level, purchases, ad counts,
 * self-defined properties and device id meet in one JSON body.
 */
#include "framework/sdk/store/VDataPool.h"
#include "framework/sdk/store/VTime.h"
#include "net/config/ConfigRequest.h"
#include "net/repositories/PlayerParams.h"
#include "net/repositories/VDeviceInfoRepo.h"
#include "net/repositories/VPlayerInfoRepo.h"
#include "platform/Codec.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace {

using Veltra::VeltraCore::Scripts::Repositories::VDataPool;
using Veltra::VeltraCore::Scripts::Repositories::VDeviceInfoRepo;
using Veltra::VeltraCore::Scripts::Repositories::News::VPlayerInfoRepo;
using AdType = VPlayerInfoRepo::Ad::AdType;

/// A data folder of the test's own: each test is a first start unless it stores something first.
class Repositories : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 fmt::format("tavimo-repos-{}-{}", ::getpid(), ::testing::UnitTest::GetInstance()->random_seed());
        // Removed before use as well as after, since a run that was cut short leaves its folder
        // behind.
        std::filesystem::remove_all(folder);
        Platform::Files::SetDataFolder(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static VDataPool& Pool() { return VDataPool::Instance(); }

    std::filesystem::path folder;
};

TEST_F(Repositories, TheSessionNumberGrowsOncePerProcess) {
    // Seven sessions are already stored, so the first call counts up to 8 and stores it. The
    // second call returns the same 8 and does not count again.
    Pool().Save(std::string(VPlayerInfoRepo::SESSION_COUNT), 7);
    EXPECT_EQ(VPlayerInfoRepo::SessionId(), 8);
    EXPECT_EQ(VPlayerInfoRepo::SessionId(), 8);
    EXPECT_EQ(Pool().GetOrDefault(std::string(VPlayerInfoRepo::SESSION_COUNT), 0), 8) << "kept for the next start";
}

TEST_F(Repositories, TheFirstSessionIsOne) {
    // With no count stored, counting starts from 0 and the first call gives 1.
    EXPECT_EQ(Veltra::VeltraCore::Scripts::Utils::Data::PlayerParams::SessionId(), 1);
}

TEST_F(Repositories, TheHighestPassedLevelNeverFalls) {
    using Veltra::VeltraCore::Scripts::Utils::Data::PlayerParams;
    EXPECT_EQ(PlayerParams::MaxPassedLevel(), 0);
    PlayerParams::SetMaxPassedLevel(5);
    // The lower value is dropped without an error: 5 and then 3 leaves 5.
    PlayerParams::SetMaxPassedLevel(3);
    EXPECT_EQ(PlayerParams::MaxPassedLevel(), 5);
    // Read under VPlayerInfoRepo's key, which shows that PlayerParams writes to the same place.
    EXPECT_EQ(Pool().GetOrDefault(std::string(VPlayerInfoRepo::MAX_LEVEL), 0), 5);
}

TEST_F(Repositories, TheLifetimeValueIsTheCurrencyBoughtInMostOften) {
    // Without a purchase the result is a usable record and not an error.
    const auto none = VPlayerInfoRepo::InApp::InAppLtv();
    EXPECT_EQ(none.isoCurrencyCode, "unknown");
    EXPECT_EQ(none.count, 0);
    // EUR comes first in the map's order, so only the count can choose USD.
    VPlayerInfoRepo::InApp::Update(4.99, "USD");
    VPlayerInfoRepo::InApp::Update(9.99, "EUR");
    VPlayerInfoRepo::InApp::Update(1.99, "USD");
    // Two purchases in USD beat one in EUR, although the EUR amount is the larger. Total and
    // highest price belong to the chosen currency alone: 4.99 + 1.99 = 6.98, with 4.99 as the
    // highest.
    const auto most = VPlayerInfoRepo::InApp::InAppLtv();
    EXPECT_EQ(most.isoCurrencyCode, "USD");
    EXPECT_EQ(most.count, 2);
    // These decimal fractions have no exact binary form, so the comparison has to allow for
    // rounding in the last places.
    EXPECT_DOUBLE_EQ(most.total, 6.98);
    EXPECT_DOUBLE_EQ(most.max, 4.99);
}

TEST_F(Repositories, AdCountsAreStoredPerKindAndCountedAtomically) {
    constexpr int THREADS = 4;
    constexpr int EACH = 200;
    std::vector<std::thread> threads;
    // Four threads add 200 each. If reading, adding and writing were not one step, two threads
    // could read the same number and a count would be lost, leaving less than 800.
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < EACH; ++i) {
                VPlayerInfoRepo::Ad::IncrementAdCount(AdType::Interstitial);
            }
        });
    }
    // The threads are joined before the count is read, so it is final. Destroying a thread that is
    // still joinable would also end the process.
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(VPlayerInfoRepo::Ad::AdCountOf(AdType::Interstitial), THREADS * EACH);
    EXPECT_EQ(Pool().GetOrDefault("Analytic_SDK_Data_Interstitial_Ad_Count", 0), THREADS * EACH);
    // The interstitial counts have not touched the other kind. Its next count goes on from the 10
    // set through PlayerParams and gives 11.
    EXPECT_EQ(VPlayerInfoRepo::Ad::AdCountOf(AdType::Reward), 0);
    Veltra::VeltraCore::Scripts::Utils::Data::PlayerParams::SetRewardAdCount(10);
    EXPECT_EQ(VPlayerInfoRepo::Ad::IncrementAdCount(AdType::Reward), 11);
    EXPECT_EQ(Pool().GetOrDefault("Analytic_SDK_Data_Reward_Ad_Count", 0), 11);
}

TEST_F(Repositories, SelfDefinedPropertiesKeepTheirOrder) {
    using SelfDefine = VPlayerInfoRepo::SelfDefine;
    // Giving "a" a new value keeps its place in front of "b". Of the two names removed, "c" goes
    // and "absent" is passed over.
    SelfDefine::AddProperty("a", 1);
    SelfDefine::AddProperties({{"b", "two"}, {"c", true}});
    SelfDefine::AddProperty("a", 3);
    SelfDefine::RemoveProperties({"c", "absent"});
    // Compared as text because two boost::json objects are equal whatever the order of their
    // members.
    EXPECT_EQ(boost::json::serialize(SelfDefine::Properties()), R"({"a":3,"b":"two"})");
    SelfDefine::RemoveProperty("a");
    EXPECT_EQ(boost::json::serialize(SelfDefine::Properties()), R"({"b":"two"})");
    SelfDefine::Clear();
    // Clearing removes the key itself, and reading without the key gives an empty object.
    EXPECT_FALSE(Pool().HasKey(std::string(SelfDefine::PROPERTIES)));
    EXPECT_TRUE(SelfDefine::Properties().empty());
}

TEST(DeviceId, TheFirstAcceptableCandidateWins) {
    const std::string hardware = "ThinkPad X1DesktopllvmpipeOpenGLES3";
    const std::string digest = Platform::Codec::Sha1Hex(hardware);
    struct Case {
        std::string androidId;
        std::string advertisingId;
        std::string expected;
    };
    // The candidates are tried in order: Android id, advertising id, then the digest of the
    // hardware text. "unknown" is refused in any mix of capitals, and so is an empty id. "abc" is
    // refused where "abcd" is accepted.
    for (const Case& one : std::vector<Case>{
             {"9774d56d682e549c", "38400000-8cf0-11bd", "9774d56d682e549c"},
             {"unknown", "", digest},
             {"UnKnown", "unknown", digest},
             {"abc", "38400000-8cf0-11bd", "38400000-8cf0-11bd"},
             {"", "abcd", "abcd"},
         }) {
        SCOPED_TRACE(one.androidId + " / " + one.advertisingId);
        EXPECT_EQ(VDeviceInfoRepo::ChooseDeviceId({one.androidId, one.advertisingId, hardware}), one.expected);
    }
    // SHA-1 gives 20 bytes, each written as two hex digits.
    EXPECT_EQ(digest.size(), 40u);
}

TEST_F(Repositories, TheDeviceIdIsMadeOnceAndIsTheDefaultAccount) {
    // An id already in the pool is returned as it is and not made again from the device.
    Pool().Save(std::string(VDeviceInfoRepo::DEVICE_ID_KEY), std::string("kept-from-install"));
    EXPECT_EQ(VDeviceInfoRepo::DeviceId(), "kept-from-install");
    EXPECT_EQ(VPlayerInfoRepo::AccountID(), "kept-from-install");
    // Once set, the account id takes the place of the device id and is stored under its own key.
    VPlayerInfoRepo::SetAccountID("server-42");
    EXPECT_EQ(VPlayerInfoRepo::AccountID(), "server-42");
    EXPECT_EQ(Pool().GetOrDefault<std::string>(std::string(VPlayerInfoRepo::ACCOUNT_ID), ""), "server-42");
}

TEST_F(Repositories, AFirstStartMakesAndKeepsADeviceId) {
    // The id depends on the machine, so the test checks that it is acceptable and matches the
    // stored copy, not that it is a certain text.
    const std::string id = VDeviceInfoRepo::DeviceId();
    EXPECT_TRUE(VDeviceInfoRepo::IsAcceptableId(id)) << id;
    EXPECT_EQ(Pool().GetOrDefault<std::string>(std::string(VDeviceInfoRepo::DEVICE_ID_KEY), ""), id);
    EXPECT_EQ(VDeviceInfoRepo::Platform(), "android");
    EXPECT_EQ(VDeviceInfoRepo::PackageName(), "com.brackwell.tavimo");
    EXPECT_EQ(VDeviceInfoRepo::GameName(), "tavimo");
}

TEST_F(Repositories, TheConfigurationRequestCarriesThePlayersFacts) {
    using Veltra::VeltraCore::Scripts::Repositories::VTime::CurrentTimeMillis;
    using Veltra::VeltraCore::Scripts::Repositories::VTime::MILLISECONDS_PER_DAY;
    const int64_t today = CurrentTimeMillis() / MILLISECONDS_PER_DAY;
    // One millisecond into the day three days back, which has to come out as a retentionDay of 3.
    Pool().Save(std::string(VPlayerInfoRepo::CREATE_DATE), (today - 3) * MILLISECONDS_PER_DAY + 1);
    VPlayerInfoRepo::SetMaxPassedLevel(12);
    VPlayerInfoRepo::InApp::Update(2.5, "USD");
    VPlayerInfoRepo::Ad::IncrementAdCount(AdType::Reward);
    VPlayerInfoRepo::SelfDefine::AddProperty("advertisingId", "ad-1");
    // Clashes on purpose with the level of 12 set above.
    VPlayerInfoRepo::SelfDefine::AddProperty("level", 99);

    const boost::json::object body = Veltra::VeltraCore::Scripts::RemoteConfig::ConfigRequest().Body();
    std::vector<std::string> members;
    for (const auto& [key, value] : body) {
        members.emplace_back(key);
    }
    EXPECT_EQ(members, (std::vector<std::string>{"runningAbTesting", "packageName", "abTestingConfigs", "campaignMeta",
                                                 "properties"}));
    EXPECT_EQ(body.at("packageName"), "com.brackwell.tavimo");
    const boost::json::object& properties = body.at("properties").as_object();
    std::vector<std::string> keys;
    for (const auto& [key, value] : properties) {
        keys.emplace_back(key);
    }
    // The order counts too. "level" was already among the facts, so it keeps its place after
    // accountId and changes only its value, while "advertisingId" is new and goes to the end.
    EXPECT_EQ(keys, (std::vector<std::string>{"platform", "appversion", "deviceId", "deviceName", "deviceOs",
                                              "firstLogin", "installVersion", "accountId", "level", "adLtv",
                                              "interAdCount", "rewardAdCount", "inAppCount", "inAppMax", "inAppTotal",
                                              "inAppCurrency", "retentionDay", "advertisingId"}));
    EXPECT_EQ(properties.at("level"), 99) << "a self-defined property replaces the fact of its name";
    EXPECT_EQ(properties.at("retentionDay"), 3);
    EXPECT_EQ(properties.at("rewardAdCount"), 1);
    EXPECT_EQ(properties.at("inAppCurrency"), "USD");
    // A value that is not known is sent as null, so the member is still there.
    EXPECT_TRUE(properties.at("adLtv").is_null());
    EXPECT_EQ(properties.at("deviceId").as_string(), VDeviceInfoRepo::DeviceId());
    // No account was set in this test, so the device id is sent for it.
    EXPECT_EQ(properties.at("accountId").as_string(), VDeviceInfoRepo::DeviceId());
    EXPECT_EQ(properties.at("installVersion").as_string(), VDeviceInfoRepo::AppVersion());
}

}  // namespace

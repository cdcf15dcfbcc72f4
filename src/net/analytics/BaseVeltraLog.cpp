/*
 * Builds the envelope that analytics records share and turns a whole record into JSON. The
 * constructor takes a snapshot of device, player, config and attribution values and draws the
 * record type's next number from the data pool. `Send` wraps the record, which serializes it on
 * the spot through `ToJson`, and `ToJson` calls the subclass's `WriteFields` last. A field changed
 * after `Send` therefore no longer reaches the service.
 */
#include "net/analytics/BaseVeltraLog.h"

#include "framework/sdk/store/VDataPool.h"
#include "framework/sdk/store/VTime.h"
#include "net/analytics/CheckServices.h"
#include "net/analytics/LogSendService.h"
#include "net/attribution/VeltraAppsFlyer.h"
#include "net/config/VeltraConfig.h"
#include "net/repositories/VPlayerInfoRepo.h"
#include "net/sdk/VeltraAdvertisingId.h"
#include "net/sdk/VeltraSDKInit.h"

#include <fmt/format.h>

#include <random>

namespace Veltra::VeltraAnalytics::Scripts::Models::Messages {
namespace {

using VeltraCore::Scripts::Repositories::VDataPool;

constexpr std::string_view API_ID_SUFFIX = "app_id";
constexpr std::string_view SERVER_ACCOUNT_ID = "server_account_id";
constexpr std::string_view ELO = "v_elo_to_server";

/// A random (version 4) GUID, lower-case and hyphenated.
std::string NewGuid() {
    // Each thread seeds and keeps its own generator, so records made on several threads need no
    // lock here.
    thread_local std::mt19937_64 random{std::random_device{}()};
    // Clears bits 12 to 15 and sets them to 4, the GUID version: a lowest group of abcd becomes
    // 4bcd.
    const uint64_t high = (random() & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    // Forces the top two bits to binary 10, the standard GUID variant, so the fourth group starts
    // with 8, 9, a or b: ffff becomes bfff.
    const uint64_t low = (random() & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF,
                       low >> 48, low & 0xFFFFFFFFFFFFull);
}

// Turns an empty text into an absent one, so that `Put` leaves its key out of the JSON.
std::optional<std::string> Known(std::string text) {
    if (text.empty()) {
        return std::nullopt;
    }
    return text;
}

}  // namespace

// Runs before the subclass constructor's body, so a subclass that changes a stored count while it
// is built has to correct the envelope's copy itself, as `VAdLog` does with `adCount`.
BaseVeltraLog::BaseVeltraLog(std::string_view className) : uuid(NewGuid()) {
    using VeltraCore::Scripts::RemoteConfig::VeltraConfig;
    using VeltraCore::Scripts::Repositories::VDeviceInfoRepo;
    using Player = VeltraCore::Scripts::Repositories::News::VPlayerInfoRepo;
    device = VDeviceInfoRepo::Get();
    abTestingValue = VeltraConfig::AbTestingString();
    abTestingVariable = Known(VeltraConfig::RunningAbTesting());
    accountId = Player::AccountID();
    installVersion = Player::InstallVersion();
    installDay =
        VeltraCore::Scripts::Repositories::VTime::DateToString(Services::RetentionCheckService::FirstLoginDate());
    retentionDay = Services::RetentionCheckService::Retention();
    deviceId = VDeviceInfoRepo::DeviceId();
    level = Player::MaxPassedLevel();
    inAppCount = Player::InApp::InAppCount();
    // Banner and app-open ads are left out of this sum.
    adCount = Player::Ad::AdCountOf(Enum::AdType::Interstitial) + Player::Ad::AdCountOf(Enum::AdType::Reward);
    clientCreateDate = VeltraCore::Scripts::Repositories::VTime::CurrentTimeMillis();
    VDataPool& pool = VDataPool::Instance();
    // The first record of a type gets 0, the next 1, and so on, with read and increment in one
    // pool step. The number is used up when the record is made, so one that is never sent leaves a
    // gap.
    apiId = pool.Compute<int>(fmt::format("{}{}", className, API_ID_SUFFIX),
                              [](bool present, int last) { return present ? last + 1 : 0; });
    firebaseToken = VeltraFirebase::FirebaseToken();
    advertisingId = VeltraCore::Scripts::Inits::VeltraAdvertisingId::AdvertisingId();
    // `accountId` stands in while no server account is stored, so this has to come after
    // `accountId` is read.
    serverAccountId = pool.GetOrDefault<std::string>(std::string(SERVER_ACCOUNT_ID), accountId);
    elo = pool.GetOrSet<int>(std::string(ELO), 0);
    attribution = VeltraAppsFlyer::Values();
}

void BaseVeltraLog::Send() {
    Payloads::LogSendService::Instance().Enqueue(Payloads::DataWrapper(*this));
}

// Skips only an absent text; one that is present but empty is still written.
void BaseVeltraLog::Put(boost::json::object& json, std::string_view key, const std::optional<std::string>& text) {
    if (text) {
        json[key] = *text;
    }
}

std::string BaseVeltraLog::ToJson() const {
    boost::json::object json;
    json["uuid"] = uuid;
    json["appVersion$"] = device.appVersion;
    Put(json, "abTestingValue$", abTestingValue);
    Put(json, "abTestingVariable$", abTestingVariable);
    json["accountId$$"] = accountId;
    json["installVersion$"] = installVersion;
    json["installDay$"] = installDay;
    json["retentionDay$"] = retentionDay;
    json["deviceId"] = deviceId;
    json["gameId"] = device.packageName;
    json["gameName"] = device.gameName;
    json["platform"] = device.platform;
    json["level"] = level;
    json["sdkVersion"] = SDK_VERSION;
    json["clientCreateDate"] = clientCreateDate;
    json["inAppCount"] = inAppCount;
    json["adCount"] = adCount;
    json["apiId"] = apiId;
    Put(json, "firebaseToken", firebaseToken);
    Put(json, "advertisingId", advertisingId);
    Put(json, "serverAccountId", serverAccountId);
    json["elo"] = elo;
    json["deviceOs"] = device.deviceOs;
    json["deviceName"] = device.deviceName;
    json["deviceModel"] = device.deviceModel;
    json["screenWidth"] = device.screenWidth;
    json["screenHeight"] = device.screenHeight;
    json["screenDpi"] = device.screenDpi;
    json["deviceGpu"] = device.deviceGpu;
    json["deviceCpu"] = device.deviceCpu;
    json["language"] = device.language;
    json["appsflyerId"] = attribution.appsflyerID;
    json["appsflyerAdgroupID"] = attribution.appsflyerAdgroupID;
    json["appsflyerOrigCost"] = attribution.appsflyerOrigCost;
    json["appsflyerAfCostCurrency"] = attribution.appsflyerAfCostCurrency;
    json["appsflyerIsFirstLaunch"] = attribution.appsflyerIsFirstLaunch;
    json["appsflyerCampaignID"] = attribution.appsflyerCampaignID;
    json["appsflyerAfCid"] = attribution.appsflyerAfCid;
    json["appsflyerMediaSource"] = attribution.appsflyerMediaSource;
    json["appsflyerAdvertisingID"] = attribution.appsflyerAdvertisingID;
    json["appsflyerAfStatus"] = attribution.appsflyerAfStatus;
    json["appsflyerCostCentsUsd"] = attribution.appsflyerCostCentsUsd;
    json["appsflyerAfCostValue"] = attribution.appsflyerAfCostValue;
    json["appsflyerAfCostModel"] = attribution.appsflyerAfCostModel;
    json["appsflyerAfAD"] = attribution.appsflyerAfAD;
    json["appsflyerIsRetargeting"] = attribution.appsflyerIsRetargeting;
    json["appsflyerAdgroup"] = attribution.appsflyerAdgroup;
    // Comes after the envelope, so a subclass field that reuses an envelope key would replace that
    // value.
    WriteFields(json);
    return boost::json::serialize(json);
}

}  // namespace Veltra::VeltraAnalytics::Scripts::Models::Messages

/*
 * Holds one process-wide set of attribution values, filled from the conversion data text that the
 * SDK delivers and the data pool keeps between starts. At creation the stored text is applied
 * first, then the SDK is started; its success callback later parses new text, merges it into the
 * values and saves it. The static values and the last accepted text share one mutex, because
 * callbacks and readers may be on different threads.
 */
#include "net/attribution/VeltraAppsFlyer.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "framework/core/VeltraLog.h"
#include "framework/sdk/store/VDataPool.h"
#include "framework/services/Service.h"
#include "providers/attribution/IAttributionSdk.h"

#include <boost/algorithm/string/predicate.hpp>

#include <utility>

namespace Veltra::VeltraAnalytics::Scripts {
namespace {

using Logs = VeltraCore::Scripts::Logs::AnalyticLogger;
using VeltraCore::Scripts::Repositories::VDataPool;

// A JSON string gives its bare content, any other value its JSON form: "abc" stays abc and the
// number 42 becomes "42". Serializing a string as well would wrap it in quotes, and `Flag` would
// then miss a "true" sent as text.
std::string Text(const boost::json::value& value) {
    if (const boost::json::string* text = value.if_string()) {
        return std::string(*text);
    }
    return boost::json::serialize(value);
}

/// "true" in any letter case; anything else is false.
bool Flag(const boost::json::value& value) {
    return boost::iequals(Text(value), "true");
}

/// Reads `conversionData` into `values`; throws when it is not a JSON object.
void Read(const std::string& conversionData, AppsFlyerValues& values) {
    const boost::json::object object = boost::json::parse(conversionData).as_object();
    // Maps each JSON key to the member it fills; a new text field needs only a row here.
    // `appsflyerId` has no row because `OnCreate` gets it from the SDK.
    const std::pair<std::string_view, std::string AppsFlyerValues::*> texts[] = {
        {"adgroup_id", &AppsFlyerValues::appsflyerAdgroupID},
        {"orig_cost", &AppsFlyerValues::appsflyerOrigCost},
        {"af_cost_currency", &AppsFlyerValues::appsflyerAfCostCurrency},
        {"campaign_id", &AppsFlyerValues::appsflyerCampaignID},
        {"af_c_id", &AppsFlyerValues::appsflyerAfCid},
        {"media_source", &AppsFlyerValues::appsflyerMediaSource},
        {"advertising_id", &AppsFlyerValues::appsflyerAdvertisingID},
        {"af_status", &AppsFlyerValues::appsflyerAfStatus},
        {"cost_cents_USD", &AppsFlyerValues::appsflyerCostCentsUsd},
        {"af_cost_value", &AppsFlyerValues::appsflyerAfCostValue},
        {"af_cost_model", &AppsFlyerValues::appsflyerAfCostModel},
        {"af_ad", &AppsFlyerValues::appsflyerAfAD},
        {"adgroup", &AppsFlyerValues::appsflyerAdgroup},
    };
    for (const auto& [key, field] : texts) {
        // An absent key is skipped, which lets new data be merged over old: with only
        // "campaign_id" present, an earlier media source stays.
        if (const boost::json::value* value = object.if_contains(key)) {
            values.*field = Text(*value);
        }
    }
    if (const boost::json::value* value = object.if_contains("is_first_launch")) {
        values.appsflyerIsFirstLaunch = Flag(*value);
    }
    if (const boost::json::value* value = object.if_contains("is_retargeting")) {
        values.appsflyerIsRetargeting = Flag(*value);
    }
}

}  // namespace

AppsFlyerValues VeltraAppsFlyer::Values() {
    // The copy is made under the lock, so a caller gets one consistent set and can read it without
    // locking.
    std::lock_guard guard(mutex);
    return values;
}

// Returns false only for text that can't be read. Empty text means there is nothing to apply: it
// returns true and leaves the values alone.
bool VeltraAppsFlyer::Apply(const std::string& conversionData) {
    if (conversionData.empty()) {
        return true;
    }
    std::lock_guard guard(mutex);
    // Parsing works on a copy, so a throw leaves the shared values as they were. The lock spans
    // copy, parse and write-back; otherwise an update made in between would be lost.
    AppsFlyerValues read = values;
    try {
        Read(conversionData, read);
    } catch (const std::exception& error) {
        Logs::Error(fmt::format("------conversionData is not a JSON object: {}", error.what()));
        return false;
    }
    values = std::move(read);
    appsflyerConversionData = conversionData;
    return true;
}

void VeltraAppsFlyer::UpdateConvrersionData() {
    std::string stored;
    {
        // Locked only for the copy: `Apply` takes the same mutex, which isn't recursive, so
        // calling it with the lock held would deadlock.
        std::lock_guard guard(mutex);
        stored = appsflyerConversionData;
    }
    Apply(stored);
}

void VeltraAppsFlyer::OnConversionDataSuccess(const std::string& conversionData) {
    Logs::Info("------conversionData : " + conversionData);
    // Parsed before it is kept: stored bad text would be read again, and fail, at every later start.
    if (Apply(conversionData)) {
        VDataPool::Instance().Save(std::string(VELTRA_APPSFLYER_CONVERSION_DATA), conversionData);
    }
}

void VeltraAppsFlyer::OnCreate() {
    Engine::Scene::KeepAcrossLoads(GetObject());
    // Applied before the SDK starts, so that fresh data from a callback lands on top of the stored
    // values and isn't overwritten by them.
    const std::string stored =
        VDataPool::Instance().GetOrSet<std::string>(std::string(VELTRA_APPSFLYER_CONVERSION_DATA), "");
    if (!Apply(stored)) {
        // Left by an older build that kept what it could not read; it would fail every start from now on.
        VDataPool::Instance().Save(std::string(VELTRA_APPSFLYER_CONVERSION_DATA), std::string());
    }
    auto& sdk = Brackwell::Runtime::Service<Tavimo::Providers::IAttributionSdk>::Impl();
    // The callbacks are handed over before `StartSDK`. They capture nothing and the success
    // handler is static, so none of them depends on this component being alive. Only success
    // changes state; the other three just log.
    sdk.InitSDK(
        std::string(DEV_KEY), std::string(APP_ID),
        {
            .onConversionDataSuccess = OnConversionDataSuccess,
            .onConversionDataFail =
                [](const std::string& error) { Logs::Info("------onConversionDataFail : " + error); },
            .onAppOpenAttribution = [](const std::string& data) { Logs::Info("------onAppOpenAttribution : " + data); },
            .onAppOpenAttributionFailure =
                [](const std::string& error) { Logs::Info("------onAppOpenAttributionFailure : " + error); },
        });
    sdk.StartPurchaseConnector();
    sdk.StartSDK();
    sdk.StartAdRevenue();
    // Asked for outside the lock, so the mutex isn't held during an SDK call; a callback made
    // within that call could then still enter `Apply`.
    const std::string id = sdk.GetAppsFlyerId();
    {
        std::lock_guard guard(mutex);
        values.appsflyerId = id;
    }
    Logs::Info("------ appsflyerID : " + id);
}

}  // namespace Veltra::VeltraAnalytics::Scripts

#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"

#include <mutex>
#include <string>
#include <string_view>

namespace Veltra::VeltraAnalytics::Scripts {

/// The install's attribution, as the attribution SDK last reported it. Copied into the player record and into every
/// analytics record, in this order.
struct AppsFlyerValues {
    std::string appsflyerId;
    std::string appsflyerAdgroupID;
    std::string appsflyerOrigCost;
    std::string appsflyerAfCostCurrency;
    bool appsflyerIsFirstLaunch = false;
    std::string appsflyerCampaignID;
    std::string appsflyerAfCid;
    std::string appsflyerMediaSource;
    std::string appsflyerAdvertisingID;
    std::string appsflyerAfStatus;
    std::string appsflyerCostCentsUsd;
    std::string appsflyerAfCostValue;
    std::string appsflyerAfCostModel;
    std::string appsflyerAfAD;
    bool appsflyerIsRetargeting = false;
    std::string appsflyerAdgroup;
};

/// Starts the attribution SDK once the consent flow allows it, and keeps the install's conversion data, also for the
/// next start: the values of an earlier start are at hand before the SDK answers. Lives across scene loads.
class VeltraAppsFlyer : public Engine::Component {
public:
    static constexpr std::string_view OBJECT_NAME = "VeltraAppsFlyer";
    /// The data-pool key of the last conversion data.
    static constexpr std::string_view VELTRA_APPSFLYER_CONVERSION_DATA = "veltra_analytics_appsflyer_conversion_data";
    /// The attribution service's ids of this app; the desktop build has none.
    static constexpr std::string_view DEV_KEY = "";
    static constexpr std::string_view APP_ID = "";

    /// Any thread.
    static AppsFlyerValues Values();

    /// Takes new conversion data: kept only when it is a JSON object, so that bad text can neither replace good data
    /// nor break a later start.
    static void OnConversionDataSuccess(const std::string& conversionData);
    /// Reads the kept conversion data into the values; a key that is absent keeps its value.
    static void UpdateConvrersionData();

protected:
    void OnCreate() override;

private:
    static bool Apply(const std::string& conversionData);

    static inline std::mutex mutex;
    static inline std::string appsflyerConversionData;
    static inline AppsFlyerValues values;

    DESCRIBE(VeltraAppsFlyer, (Engine::Component), ())
};

}  // namespace Veltra::VeltraAnalytics::Scripts

/*
 * Starts the ads SDK and passes on the revenue of each ad shown. `OnCreate` subscribes one handler
 * to all four kinds of ad, and that handler reports a payment to analytics, then to attribution,
 * and last to the maker's own log. Only the last report needs the place an ad was shown at, which
 * `RecordWhere` stores by ad type. A payment that cannot be reported is logged and does not
 * disturb the game.
 */
#include "shop/ads/MaxAds.h"

#include "framework/services/Service.h"
#include "net/analytics/PreDefines.h"
#include "net/data/Database.h"
#include "net/sdk/VeltraMain.h"
#include "platform/Log.h"
#include "providers/analytics/IAnalyticsSdk.h"
#include "providers/attribution/IAttributionSdk.h"

#include <optional>

namespace Brackwell::Runtime {
namespace {

using Tavimo::Providers::IAdsSdk;

constexpr const char* AD_PLATFORM = "Max";
constexpr const char* CURRENCY = "USD";
constexpr const char* UNKNOWN_COUNTRY = "unknown";

// Made on first use, so the key can be stored before any `MaxAds` component exists.
std::string& TheKey() {
    static std::string key;
    return key;
}

// Compares the whole text with upper and lower case kept apart: "INTER" gives `Interstitial`,
// while "inter" or an unlisted format gives no type.
std::optional<MaxAds::AdType> TypeOfFormat(const std::string& format) {
    if (format == "INTER") {
        return MaxAds::AdType::Interstitial;
    }
    if (format == "REWARDED") {
        return MaxAds::AdType::Reward;
    }
    if (format == "BANNER") {
        return MaxAds::AdType::Banner;
    }
    if (format == "APPOPEN") {
        return MaxAds::AdType::AppOpen;
    }
    return std::nullopt;
}

}  // namespace

void MaxAds::SetSdkKey(std::string key) {
    TheKey() = std::move(key);
}

Veltra::VeltraCore::Scripts::Utils::Entities::VConcurrentDict<MaxAds::AdType, std::string>& MaxAds::AnyWhere() {
    static Veltra::VeltraCore::Scripts::Utils::Entities::VConcurrentDict<AdType, std::string> anyWhere(
        std::vector<std::pair<AdType, std::string>>{{AdType::Banner, "Banner"}});
    return anyWhere;
}

void MaxAds::RecordWhere(AdType type, const std::string& where) {
    // An existing entry wins. `Banner` starts with "Banner", so recording another place for it
    // changes nothing, while a type without an entry takes `where`.
    AnyWhere().Compute(type, [&](bool present, const std::string& current) { return present ? current : where; });
}

void MaxAds::OnCreate() {
    auto& sdk = Service<IAdsSdk>::Impl();
    for (const auto kind :
         {IAdsSdk::Kind::Rewarded, IAdsSdk::Kind::Interstitial, IAdsSdk::Kind::Banner, IAdsSdk::Kind::AppOpen}) {
        sdk.EventsOf(kind).OnAdRevenuePaid.Subscribe(*this, OnAdRevenuePaidEvent);
    }
}

void MaxAds::Initialize() {
    auto& sdk = Service<IAdsSdk>::Impl();
    // The key is read at this moment, so `SetSdkKey` has to be called before `Initialize`.
    sdk.SetSdkKey(TheKey());
    sdk.InitializeSdk();
}

void MaxAds::OnAdRevenuePaidEvent(const std::string& adUnit, const IAdsSdk::AdInfo& adInfo) {
    // Skipped only when both are empty; a payment that names just its unit or just its format is
    // still reported.
    if (adInfo.adFormat.empty() && adInfo.adUnitIdentifier.empty()) {
        return;
    }
    try {
        using Parameter = Tavimo::Providers::IAnalyticsSdk::Parameter;
        Service<Tavimo::Providers::IAnalyticsSdk>::Impl().LogEvent(
            "ad_impression",
            {Parameter{"ad_platform", AD_PLATFORM}, Parameter{"ad_source", adInfo.networkName},
             Parameter{"ad_unit_name", adInfo.adUnitIdentifier}, Parameter{"ad_format", adInfo.adFormat},
             Parameter{"currency", CURRENCY}, Parameter{"value", adInfo.revenue}});
        Service<Tavimo::Providers::IAttributionSdk>::Impl().LogAdRevenue(
            {adInfo.networkName,
             AD_PLATFORM,
             adInfo.revenue,
             CURRENCY,
             {{"ad_unit_name", adInfo.adUnitIdentifier}, {"ad_format", adInfo.adFormat}}});
        // Until this start-up is complete, a payment goes to the two SDKs above and not to the
        // maker's log.
        if (!Veltra::VeltraCore::Scripts::Inits::VeltraMain::InitComplete()) {
            return;
        }
        try {
            const std::optional<AdType> type = TypeOfFormat(adInfo.adFormat);
            // An unlisted format ends here, after analytics and attribution have had their
            // reports.
            if (!type) {
                return;
            }
            // Without a recorded place for the type, no message is sent.
            if (const std::optional<std::string> where = AnyWhere().TryGetValue(*type)) {
                Veltra::VeltraAnalytics::Scripts::Models::Messages::PreDefines::VAdLog(
                    *type, *where, adInfo.revenuePrecision, UNKNOWN_COUNTRY, adInfo.revenue, adInfo.networkName,
                    AD_PLATFORM, Tavimo::Runtime::Database::Level())
                    .Send();
            }
        } catch (...) {
            // The maker's record is a bonus; the SDKs have theirs already.
        }
    } catch (const std::exception& error) {
        // Reached when analytics or attribution throws; if analytics does, attribution is not
        // called for this payment.
        Platform::Log::Error("Ad revenue of {} not recorded: {}", adUnit, error.what());
    }
}

}  // namespace Brackwell::Runtime

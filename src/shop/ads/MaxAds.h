#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "framework/sdk/entities/VConcurrentDict.h"
#include "framework/services/ads/AdServices.h"
#include "net/analytics/AnalyticsEnums.h"
#include "providers/advertising/IAdsSdk.h"

#include <string>

namespace Brackwell::Runtime {

/// Starts the ads SDK with the game's key, and reports every paid impression of any kind to the analytics SDK, the
/// attribution SDK and the maker's analytics pipeline.
class MaxAds : public Engine::Component, public IAd {
public:
    using AdType = Veltra::VeltraAnalytics::Scripts::Enum::AdType;

    /// The SDK key, a secret of the build's settings.
    static void SetSdkKey(std::string key);

    void Initialize() override;

    /// The first placement of each kind in this run; it starts with Banner -> "Banner". The maker's ad records
    /// carry it for every impression of that kind.
    static Veltra::VeltraCore::Scripts::Utils::Entities::VConcurrentDict<AdType, std::string>& AnyWhere();
    /// Records `where` for `type` unless a placement is recorded already.
    static void RecordWhere(AdType type, const std::string& where);

    /// One paid impression. Whatever goes wrong is logged; it never reaches the SDK.
    static void OnAdRevenuePaidEvent(const std::string& adUnit, const Tavimo::Providers::IAdsSdk::AdInfo& adInfo);

protected:
    void OnCreate() override;

    DESCRIBE(MaxAds, (Engine::Component), ())
};

}  // namespace Brackwell::Runtime

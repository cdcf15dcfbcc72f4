#include "shop/ads/MaxAppOpen.h"

#include "engine/scene/Object.h"
#include "net/config/GameConfigs.h"
#include "net/data/Database.h"
#include "shop/ads/MaxAds.h"

namespace Brackwell::Runtime {
namespace {

using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

}  // namespace

float MaxAppOpenTimer::MaxHideDurationInSec() {
    return VeltraConfig::Instance<AdsConfig>()->aoaCooldown;
}

bool MaxAppOpenTimer::IsReadyToShow() const {
    return (Platform::Clock::UtcNow() - applicationPauseTime).TotalSeconds() > MaxHideDurationInSec();
}

void MaxAppOpenTimer::OnPause(bool paused) {
    if (paused) {
        applicationPauseTime = Platform::Clock::UtcNow();
    }
}

bool MaxAppOpen::Allowed() {
    return !Tavimo::Runtime::Database::NoAds() && VeltraConfig::Instance<AdsConfig>()->isShowAdsAppOpen;
}

void MaxAppOpen::OnCreate() {
    timer = GetComponent<MaxAppOpenTimer>();
    if (!timer) {
        timer = &GetObject().AddComponent<MaxAppOpenTimer>();
    }
    auto& events = Ads().EventsOf(Kind::AppOpen);
    // A failed load waits for the next return to the foreground.
    WatchLoads(Kind::AppOpen, nullptr);
    events.OnAdDisplayFailed.Subscribe(*this, [this](const std::string& unit, const Error& error) {
        if (Mine(unit)) {
            Log("display failed: " + error.message);
        }
    });
    events.OnAdHidden.Subscribe(*this, [this](const std::string& unit, const Info&) {
        if (Mine(unit)) {
            Load();
        }
    });
    MaxAdUnit::OnCreate();
}

void MaxAppOpen::Load() {
    if (Allowed()) {
        Ads().LoadAd(Kind::AppOpen, adUnitID);
    }
}

void MaxAppOpen::OnPause(bool paused) {
    // The timer on this object notes the pause itself; it is asked only on the way back.
    if (paused || !timer || !timer->IsReadyToShow() || !Allowed()) {
        return;
    }
    if (Ads().IsAdReady(Kind::AppOpen, adUnitID)) {
        MaxAds::RecordWhere(MaxAds::AdType::AppOpen, WHERE);
        Ads().ShowAd(Kind::AppOpen, adUnitID);
    } else {
        Load();
    }
}

}  // namespace Brackwell::Runtime

/*
 * Holds the steps common to the ad units: taking the unit's id, loading once the SDK is ready, and
 * logging loads. Events arrive per kind of ad, not per unit, so each handler asks `Mine` before it
 * acts.
 */
#include "shop/ads/MaxAdUnit.h"

#include "framework/services/Service.h"
#include "platform/Log.h"
#include "providers/attribution/IAttributionSdk.h"

namespace Brackwell::Runtime {

MaxAdUnit::Sdk& MaxAdUnit::Ads() {
    return Service<Sdk>::Impl();
}

void MaxAdUnit::Attribution(const std::string& event) {
    Service<Tavimo::Providers::IAttributionSdk>::Impl().SendEvent(event, {});
}

void MaxAdUnit::OnCreate() {
    // Set before anything can call `Load` or compare a unit with `Mine`.
    adUnitID = androidAdUnitID;
    Ads().OnSdkInitialized.Subscribe(*this, [this] { Load(); });
    // The subscription covers an SDK that starts later, this check one that has started already.
    if (Ads().IsInitialized()) {
        Load();
    }
}

void MaxAdUnit::WatchLoads(Kind kind, std::function<void()> onFailed) {
    auto& events = Ads().EventsOf(kind);
    events.OnAdLoaded.Subscribe(*this, [this](const std::string& unit, const Info&) {
        if (Mine(unit)) {
            Log("loaded");
        }
    });
    events.OnAdLoadFailed.Subscribe(*this, [this, onFailed](const std::string& unit, const Error& error) {
        if (Mine(unit)) {
            Log("load failed: " + error.message);
            // The callback may be empty, for a service that only wants its loads logged.
            if (onFailed) {
                onFailed();
            }
        }
    });
}

Engine::Routine MaxAdUnit::LoadAfter(float seconds) {
    co_await Engine::RealSeconds(seconds);
    Load();
}

void MaxAdUnit::Log(std::string_view text) const {
    if (enableLog) {
        Platform::Log::Info("[Ads] {} {}: {}", Name(), adUnitID, text);
    }
}

}  // namespace Brackwell::Runtime

#include "shop/ads/MaxInterstitial.h"

#include "shop/ads/MaxAds.h"

namespace Brackwell::Runtime {

void MaxInterstitial::OnCreate() {
    auto& events = Ads().EventsOf(Kind::Interstitial);
    WatchLoads(Kind::Interstitial, [this] { StartRoutine(LoadAfter(RETRY_SECONDS)); });
    events.OnAdHidden.Subscribe(*this, [this](const std::string& unit, const Info&) {
        if (Mine(unit)) {
            Log("hidden");
            Load();
            Finish(true);
        }
    });
    events.OnAdDisplayFailed.Subscribe(*this, [this](const std::string& unit, const Error& error) {
        if (Mine(unit)) {
            Log("display failed: " + error.message);
            Load();
            Finish(false);
        }
    });
    events.OnAdDisplayed.Subscribe(*this, [this](const std::string& unit, const Info&) {
        if (Mine(unit)) {
            Attribution("af_inters_displayed");
        }
    });
    MaxAdUnit::OnCreate();
}

void MaxInterstitial::Show(const std::string& where, int, std::function<void()> onHided,
                           std::function<void()> onFailed) {
    if (!Ads().IsAdReady(Kind::Interstitial, adUnitID)) {
        Log("no ad ready for " + where);
        if (onFailed) {
            onFailed();
        }
        return;
    }
    OnHided = std::move(onHided);
    OnFailed = std::move(onFailed);
    Ads().ShowAd(Kind::Interstitial, adUnitID);
    Attribution("af_inters_show");
    MaxAds::RecordWhere(MaxAds::AdType::Interstitial, where);
}

void MaxInterstitial::Finish(bool hidden) {
    auto hided = std::exchange(OnHided, nullptr);
    auto failed = std::exchange(OnFailed, nullptr);
    auto& callback = hidden ? hided : failed;
    if (callback) {
        callback();
    }
}

void MaxInterstitial::Load() {
    Ads().LoadAd(Kind::Interstitial, adUnitID);
}

}  // namespace Brackwell::Runtime

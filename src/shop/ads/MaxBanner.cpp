#include "shop/ads/MaxBanner.h"

namespace Brackwell::Runtime {

void MaxBanner::OnCreate() {
    WatchLoads(Kind::Banner, [this] { Load(); });
    Ads().EventsOf(Kind::Banner).OnAdLoaded.Subscribe(*this, [this](const std::string& unit, const Info&) {
        if (Mine(unit)) {
            onBannerLoaded();
        }
    });
    MaxAdUnit::OnCreate();
}

void MaxBanner::Load() {
    Ads().CreateBanner(adUnitID);
    Ads().SetBannerExtraParameter(adUnitID, ADAPTIVE_KEY, "false");
    Ads().SetBannerBackgroundColor(adUnitID, backgroundColor);
}

void MaxBanner::Show() {
    Log("show");
    Ads().ShowBanner(adUnitID);
}

void MaxBanner::Hide() {
    Log("hide");
    Ads().HideBanner(adUnitID);
}

}  // namespace Brackwell::Runtime

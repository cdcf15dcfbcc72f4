#include "shop/ads/MaxRewardedVideo.h"

#include "shop/ads/MaxAds.h"

namespace Brackwell::Runtime {

void MaxRewardedVideo::OnCreate() {
    auto& events = Ads().EventsOf(Kind::Rewarded);
    WatchLoads(Kind::Rewarded, [this] { StartRoutine(LoadAfter(RETRY_SECONDS)); });
    events.OnAdReceivedReward.Subscribe(*this, [this](const std::string& unit, const Info&) {
        if (Mine(unit)) {
            Log("reward received");
            if (onRewardedSuccess) {
                onRewardedSuccess();
            }
        }
    });
    events.OnAdDisplayFailed.Subscribe(*this, [this](const std::string& unit, const Error& error) {
        if (Mine(unit)) {
            Log("display failed: " + error.message);
            if (onRewardedFail) {
                onRewardedFail();
            }
            Load();
        }
    });
    events.OnAdHidden.Subscribe(*this, [this](const std::string& unit, const Info&) {
        if (Mine(unit)) {
            Log("hidden");
            Load();
        }
    });
    events.OnAdDisplayed.Subscribe(*this, [this](const std::string& unit, const Info&) {
        if (Mine(unit)) {
            Attribution("af_rewarded_displayed");
        }
    });
    MaxAdUnit::OnCreate();
}

void MaxRewardedVideo::Show(const std::string& where, int, std::function<void()> onCompleted,
                            std::function<void()> onFailed) {
    if (!IsRewardedVideoReady()) {
        Log("no ad ready for " + where);
        if (onFailed) {
            onFailed();
        }
        return;
    }
    onRewardedSuccess = std::move(onCompleted);
    onRewardedFail = std::move(onFailed);
    Ads().ShowAd(Kind::Rewarded, adUnitID);
    MaxAds::RecordWhere(MaxAds::AdType::Reward, where);
    Attribution("af_rewarded_show");
}

bool MaxRewardedVideo::IsRewardedVideoReady() const {
    return Ads().IsAdReady(Kind::Rewarded, adUnitID);
}

void MaxRewardedVideo::Load() {
    Ads().LoadAd(Kind::Rewarded, adUnitID);
}

}  // namespace Brackwell::Runtime

/*
 * Registers the ad components by name and connects the start of a level to the timed ad break. The
 * connection is made once at registration, but the manager is looked up each time a level is
 * played, so it may come and go with its scene.
 */
#include "shop/ads/Ads.h"

#include "board/level/LevelNotices.h"
#include "engine/records/Types.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shop/ads/AdNotify.h"
#include "shop/ads/AdsBreakPopup.h"
#include "shop/ads/AdsManager.h"
#include "shop/ads/CMP.h"
#include "shop/ads/MaxAds.h"
#include "shop/ads/MaxAppOpen.h"
#include "shop/ads/MaxBanner.h"
#include "shop/ads/MaxInterstitial.h"
#include "shop/ads/MaxRewardedVideo.h"
#include "shop/ads/TestAdPopUp.h"
#include "shop/ads/TestBannerStrip.h"
#include "shop/banner/BannerClearance.h"
#include "shop/banner/BannerCover.h"
#include "shop/banner/BannerShow.h"

namespace Tavimo::Runtime {

void RegisterAds() {
    using Engine::Types;
    // For the whole run: every level the player starts, or takes back with an undo, starts the timed ad break.
    static const Engine::Tracked wiring;
    // `InitAdsBreak` does nothing while a countdown is held, so an undo in mid-level does not set
    // the time back. In a scene without a manager the event passes without effect.
    LevelNotices::Played.Subscribe(wiring, [] {
        if (auto* ads = AdsManager::Instance()) {
            ads->InitAdsBreak();
        }
    });
    namespace Ads = Brackwell::Runtime;
    // The types under this alias come from the `Brackwell::Runtime` namespace; the ones after
    // `CMP` are the game's own.
    Types::Component<Ads::MaxAds>("MaxAds");
    Types::Component<Ads::MaxRewardedVideo>("MaxRewardedVideo");
    Types::Component<Ads::MaxInterstitial>("MaxInterstitial");
    Types::Component<Ads::MaxBanner>("MaxBanner");
    Types::Component<Ads::MaxAppOpenTimer>("MaxAppOpenTimer");
    Types::Component<Ads::MaxAppOpen>("MaxAppOpen");
    Types::Component<Ads::CMP>("CMP");
    Types::Component<AdNotify>("AdNotify", AdNotify::EXECUTION_ORDER);
    Types::Component<AdsManager>("AdsManager", AdsManager::EXECUTION_ORDER);
    Types::Component<AdsBreakPopup>("AdsBreakPopup");
    Types::Component<BannerShow>("BannerShow");
    Types::Component<HomeScene>("HomeScene");
    Types::Component<BannerCover>("BannerCover", BannerCover::EXECUTION_ORDER);
    Types::Component<BannerClearance>("BannerClearance");
    Types::Component<TestAdPopUp>("TestAdPopUp");
    Types::Component<TestBannerStrip>("TestBannerStrip");
    // Both installs follow the registration of the components they belong to.
    TestAdPopUp::Install();
    TestBannerStrip::Install();
}

}  // namespace Tavimo::Runtime

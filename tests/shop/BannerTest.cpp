/*
 * Follows the banner through its load, an ads removal and the end of that removal, judging by the
 * desktop strip on screen. BannerShow is created before the SDK starts, so that it is there when
 * the first banner loads. After that, a purchase signal or the reopening of the home scene brings
 * the banner into line with the stored removal.
 */
#include "AdsFixture.h"
#include "engine/signals/Signals.h"
#include "net/data/Database.h"
#include "platform/Time.h"
#include "shop/ads/TestBannerStrip.h"
#include "shop/banner/BannerCover.h"
#include "shop/banner/BannerShow.h"

namespace Tavimo::Runtime {
namespace {

using BannerTest = AdsFixture;

bool BannerShown() {
    // A strip that was never made counts as not shown, just like a hidden one.
    return TestBannerStrip::Current() && TestBannerStrip::Current()->GetObject().ActiveSelf();
}

TEST_F(BannerTest, ALoadedBannerShowsUnlessAdsAreRemovedAndAPurchaseHidesItAtOnce) {
    Engine::Scene::Create("Banner").AddComponent<BannerShow>();
    StartAds();
    EXPECT_TRUE(BannerShown()) << "a loaded banner did not show";

    Engine::Object& home = Engine::Scene::Create("Home");
    home.AddComponent<HomeScene>();
    EXPECT_TRUE(BannerShown());
    // The removal is stored before the signal goes out, so that whatever answers the signal
    // already finds it in force.
    Database::SetNoAdsStartTime(TimeUtility::DateTimeData(Platform::Clock::Now()));
    Engine::Signals::Broadcast(IBuyPackSignal{});
    EXPECT_FALSE(BannerShown()) << "the ads removal left the banner up";

    // Reopened with the removal in force, the home scene keeps the banner hidden.
    home.SetActive(false);
    home.SetActive(true);
    EXPECT_FALSE(BannerShown());
}

TEST_F(BannerTest, ARemovalThatRanOutShowsTheBannerAtTheNextHomeOpening) {
    Platform::Clock::UseVirtual(*Platform::DateTime::ParseIso("2026-03-02T12:00:00Z"));
    Database::SetNoAdsStartTime(TimeUtility::DateTimeData(Platform::Clock::Now()));
    Engine::Scene::Create("Banner").AddComponent<BannerShow>();
    StartAds();
    Engine::Object& home = Engine::Scene::Create("Home");
    home.AddComponent<HomeScene>();
    EXPECT_FALSE(BannerShown()) << "a banner that loaded shows with ads removed";
    BannerCover& cover = Engine::Scene::Create("Cover").AddComponent<BannerCover>();
    BannerCover::Refresh();
    EXPECT_FALSE(cover.GetObject().ActiveSelf());

    Platform::Clock::Advance(Platform::TimeSpan::FromDays(31));
    home.SetActive(false);
    // The removal has run out by now, but passing time alone does not bring the banner back; the
    // home scene has to open again.
    EXPECT_FALSE(BannerShown());
    home.SetActive(true);
    EXPECT_TRUE(BannerShown());
    // The cover's own object is inactive here, so Refresh has to reach it all the same.
    BannerCover::Refresh();
    EXPECT_TRUE(cover.GetObject().ActiveSelf());
    Platform::Clock::UseReal();
}

}  // namespace
}  // namespace Tavimo::Runtime

/*
 * Takes ads from the request at a service, through the desktop SDK, to the outcome the test
 * chooses for them. A presented ad waits in the fixture's list until Answer hands back its outcome
 * and runs a few frames, in which follow-up work such as the next load can happen. Tests that move
 * time switch the shared clock to virtual first and give it back at their end.
 */
#include "framework/services/ads/AdServices.h"

#include "AdsFixture.h"
#include "net/data/Database.h"
#include "net/repositories/VPlayerInfoRepo.h"
#include "net/sdk/VeltraMain.h"
#include "platform/Time.h"
#include "providers/analytics/IAnalyticsSdk.h"
#include "providers/attribution/IAttributionSdk.h"
#include "shop/ads/AdNotify.h"
#include "shop/ads/MaxAds.h"

namespace Tavimo::Runtime {
namespace {

using Brackwell::Runtime::IAppOpen;
using Brackwell::Runtime::IInterstitial;
using Brackwell::Runtime::IRewardedVideo;
using Brackwell::Runtime::MaxAds;
using Brackwell::Runtime::Service;
using AdType = MaxAds::AdType;
using PlayerAds = Veltra::VeltraCore::Scripts::Repositories::News::VPlayerInfoRepo::Ad;

// Counts the two continuations apart, so a test can tell an ad that paid from one that failed, and
// one call from a repeated one. The lambdas capture this object by pointer, so it must stay in
// place for as long as a service may still call them.
struct Calls {
    int completed = 0;
    int failed = 0;
    std::function<void()> Completed() {
        return [this] { ++completed; };
    }
    std::function<void()> Failed() {
        return [this] { ++failed; };
    }
};

using AdServicesTest = AdsFixture;

TEST_F(AdServicesTest, WithoutLiveServicesRewardedVideosAndInterstitialsPassAtOnce) {
    Calls rewarded;
    // No ad-services template has been created, so the slots' fallback answers. It has to complete
    // inside the call, since no frame runs before the counts are read.
    Service<IRewardedVideo>::Impl().Show("ads_revive", 1, rewarded.Completed(), rewarded.Failed());
    Calls interstitial;
    Service<IInterstitial>::Impl().Show("Win_NextLevel", 1, interstitial.Completed(), interstitial.Failed());
    EXPECT_EQ(rewarded.completed, 1);
    EXPECT_EQ(interstitial.completed, 1);
    EXPECT_EQ(rewarded.failed + interstitial.failed, 0);
}

TEST_F(AdServicesTest, ARewardedVideoPaysOnlyWhenFinishedAndFailsAtOnceWhenNoneIsReady) {
    // The steps of StartAds are taken apart here, so that a request can fall between the services
    // going live and the SDK starting.
    Engine::Templates::Instantiate(std::string_view("ad-services"));
    Run(2);
    // Before the SDK has started nothing is ready.
    Calls early;
    Service<IRewardedVideo>::Impl().Show("ads_revive", 1, early.Completed(), early.Failed());
    EXPECT_EQ(early.failed, 1);
    Ads().InitializeSdk();
    Run(4);

    Calls finished;
    Service<IRewardedVideo>::Impl().Show("ads_revive", 1, finished.Completed(), finished.Failed());
    Run(2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().kind, Kind::Rewarded);
    Answer(Sdk::Outcome::Finished);
    EXPECT_EQ(finished.completed, 1);
    EXPECT_EQ(finished.failed, 0);

    // The next one loaded after the close; closed early, it calls neither.
    Calls closed;
    Service<IRewardedVideo>::Impl().Show("ads_more_moves", 1, closed.Completed(), closed.Failed());
    Run(2);
    Answer(Sdk::Outcome::Closed);
    // A rewarded video closed early is neither paid nor reported as a failure, so a caller cannot
    // count on hearing back from every Show.
    EXPECT_EQ(closed.completed + closed.failed, 0);
    EXPECT_EQ(finished.completed, 1) << "an earlier ad's callback ran again";
}

TEST_F(AdServicesTest, AnInterstitialCallsBackOnceAndAFailedLoadIsTriedAgainAfterFiveSeconds) {
    // This must come before StartAds, where the first load is asked for; otherwise an ad could
    // already be ready and the request below would not fail.
    Sdk::SetNoFill(true);
    StartAds();
    Calls none;
    Service<IInterstitial>::Impl().Show("Win_NextLevel", 3, none.Completed(), none.Failed());
    EXPECT_EQ(none.failed, 1);
    EXPECT_EQ(none.completed, 0);

    Sdk::SetNoFill(false);
    // Four seconds and then 1.5 more put the two checks on either side of the five-second retry,
    // at about 4 and 5.5 seconds.
    Run(static_cast<int>(4 / FRAME));
    EXPECT_FALSE(Ads().IsAdReady(Kind::Interstitial, "tavimo-interstitial"));
    Run(static_cast<int>(1.5f / FRAME));
    EXPECT_TRUE(Ads().IsAdReady(Kind::Interstitial, "tavimo-interstitial"));

    Calls closed;
    Service<IInterstitial>::Impl().Show("Win_NextLevel", 3, closed.Completed(), closed.Failed());
    Run(2);
    Answer(Sdk::Outcome::Closed);
    // Unlike a rewarded video, an interstitial that is closed counts as completed: the game goes
    // on whether or not it was watched to the end.
    EXPECT_EQ(closed.completed, 1);
    EXPECT_EQ(closed.failed, 0);
    // A stray second close finds no callbacks kept.
    Ads().EventsOf(Kind::Interstitial).OnAdHidden("tavimo-interstitial", {});
    EXPECT_EQ(closed.completed, 1);
}

TEST_F(AdServicesTest, ImpressionsReachTheSdksAndTheMakersRecordsCarryTheFirstPlacementOnceStarted) {
    StartAds();
    // static_cast checks nothing at run time, so these two lines hold only while the registered
    // services are the desktop ones.
    auto& analytics = static_cast<Providers::DesktopAnalyticsSdk&>(Service<Providers::IAnalyticsSdk>::Impl());
    auto& attribution = static_cast<Providers::DesktopAttributionSdk&>(Service<Providers::IAttributionSdk>::Impl());
    // The count is compared with its value on entry, so the test does not depend on it starting
    // from zero.
    const int before = PlayerAds::AdCountOf(AdType::Interstitial);

    // The maker's SDK has not started: the two SDKs hear of the impression, the maker's pipeline does not.
    Service<IInterstitial>::Impl().Show("Win_NextLevel", 3, nullptr, nullptr);
    // Both continuations were passed as null, so the service also has to get through an ad that
    // nobody waits for.
    Run(2);
    Answer(Sdk::Outcome::Finished);
    const auto events = analytics.Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "ad_impression");
    // The parameters are read by position below, so their order is part of what is checked: the
    // format is the fourth of six.
    ASSERT_EQ(events.back().parameters.size(), 6u);
    EXPECT_EQ(events.back().parameters[0].first, "ad_platform");
    EXPECT_EQ(events.back().parameters[3].first, "ad_format");
    EXPECT_EQ(std::get<std::string>(events.back().parameters[3].second), "INTER");
    ASSERT_FALSE(attribution.AdRevenues().empty());
    EXPECT_EQ(attribution.AdRevenues().back().additionalParameters.at("ad_unit_name"), "tavimo-interstitial");
    EXPECT_EQ(PlayerAds::AdCountOf(AdType::Interstitial), before);

    Veltra::VeltraCore::Scripts::Inits::VeltraMain::SetInitState(
        Veltra::VeltraCore::Scripts::Utils::Entities::ExecState::Succeed);
    Service<IInterstitial>::Impl().Show("Retry_Popup", 3, nullptr, nullptr);
    Run(2);
    Answer(Sdk::Outcome::Finished);
    EXPECT_EQ(PlayerAds::AdCountOf(AdType::Interstitial), before + 1);
    // The later request came from "Retry_Popup", yet the first placement stays. It was noted even
    // though the maker's SDK had not started when that ad was shown.
    EXPECT_EQ(MaxAds::AnyWhere().TryGetValue(AdType::Interstitial), "Win_NextLevel");
    EXPECT_EQ(MaxAds::AnyWhere().TryGetValue(AdType::Banner), "Banner");
    // The init state is static and would outlive this test, so it is put back for tests that
    // expect the SDK not to have started.
    Veltra::VeltraCore::Scripts::Inits::VeltraMain::SetInitState(
        Veltra::VeltraCore::Scripts::Utils::Entities::ExecState::NotStarted);
}

TEST_F(AdServicesTest, AnAppOpenAdShowsOnlyAfterTheCooldownAwayAndNeverWithAdsRemoved) {
    Platform::Clock::UseVirtual(*Platform::DateTime::ParseIso("2026-03-02T12:00:00Z"));
    // The clock moves between the two pause broadcasts, so the whole span counts as time away.
    // Advance drives the virtual clock set above, and the frames after the return give an ad time
    // to appear.
    const auto away = [&](double seconds) {
        Engine::Scene::BroadcastPause(true);
        Platform::Clock::Advance(Platform::TimeSpan::FromSeconds(seconds));
        Engine::Scene::BroadcastPause(false);
        Run(3);
    };
    Database::SetNoAdsStartTime(TimeUtility::DateTimeData(Platform::Clock::Now()));
    StartAds();
    // Ten minutes is far beyond the cooldown, so the missing ad is due to the removal and not to a
    // short absence.
    away(600);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(Ads().IsAdReady(Kind::AppOpen, "tavimo-app-open")) << "an app-open ad loaded with ads removed";

    // Once the removal has run out, a return loads one for the next.
    Database::SetNoAdsStartTime(TimeUtility::DateTimeData(Platform::Clock::Now() - Platform::TimeSpan::FromDays(40)));
    away(600);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(Ads().IsAdReady(Kind::AppOpen, "tavimo-app-open"));
    // An ad is ready before both of the next absences, so the time away decides: 59 seconds is too
    // short and 61 is enough.
    away(59);
    EXPECT_TRUE(shown.empty());
    away(61);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().kind, Kind::AppOpen);
    Answer(Sdk::Outcome::Finished);
    EXPECT_EQ(MaxAds::AnyWhere().TryGetValue(AdType::AppOpen), "OnApplicationPause");
    Platform::Clock::UseReal();
}

TEST_F(AdServicesTest, TheAdNoticePlaysAgainFromTheStartWhenAskedWhilePlaying) {
    Engine::Object& root = Engine::Templates::Instantiate(std::string_view("ad-notify"));
    Run(2);
    Engine::Object& background = *root.Find("Background");
    Engine::Transform& text = root.Find("Background/Text")->GetTransform();
    EXPECT_FALSE(background.ActiveSelf());
    AdNotify::Notify();
    Run(30);
    EXPECT_TRUE(background.ActiveSelf());
    EXPECT_NEAR(text.LocalScale().x, 1, 0.01);
    AdNotify::Notify();
    // The text stood at full scale after the first 30 frames. Finding it below 0.9 only three
    // frames after the second call shows that its growth began again.
    Run(3);
    EXPECT_TRUE(background.ActiveSelf());
    EXPECT_LT(text.LocalScale().x, 0.9f) << "the second notice did not start over";
    // Once the notice has run out, the background is off and the text is back at scale zero, as a
    // new notice needs it.
    Run(static_cast<int>(1.5f / FRAME));
    EXPECT_FALSE(background.ActiveSelf());
    EXPECT_NEAR(text.LocalScale().x, 0, 0.01);
}

TEST_F(AdServicesTest, AnAdsRemovalHoldsForItsDaysAndEndsAfterOneMore) {
    Platform::Clock::UseVirtual(*Platform::DateTime::ParseIso("2026-03-02T12:00:00Z"));
    EXPECT_FALSE(Database::NoAds());
    // The removal began one minute short of 30 days ago, and that last minute is rounded up to one
    // remaining day. A day later the age is 30 days 23 hours 59 minutes: no days remain, but ads
    // are still off. Another day makes it 31 days 23 hours 59 minutes, and the removal is over.
    Database::SetNoAdsStartTime(TimeUtility::DateTimeData(Platform::Clock::Now() - Platform::TimeSpan::FromDays(30) +
                                                          Platform::TimeSpan::FromMinutes(1)));
    EXPECT_EQ(Database::NoAdsRemainDay(), 1);
    Platform::Clock::Advance(Platform::TimeSpan::FromDays(1));
    EXPECT_EQ(Database::NoAdsRemainDay(), 0);
    EXPECT_TRUE(Database::NoAds()) << "the 30th day is still one of the 30";
    Platform::Clock::Advance(Platform::TimeSpan::FromDays(1));
    EXPECT_FALSE(Database::NoAds());

    // A flag stored without its start time starts now.
    Database::SetNoAdsStartTime(TimeUtility::DateTimeData::NotSet());
    EXPECT_TRUE(Database::NoAds());
    EXPECT_FALSE(Database::NoAdsStartTime().IsNotSet());
    // The clock is shared by the whole process, so leaving it virtual would freeze time for the
    // tests that follow.
    Platform::Clock::UseReal();
}

}  // namespace
}  // namespace Tavimo::Runtime

/*
 * Plays the end-of-level ad step and the timed ad break against an interstitial service that
 * answers inside the request itself, so each test reads what was asked for straight from its list.
 * SetUp puts that service in the slot once the base fixture is up, and TearDown empties the slot
 * before the base goes down. Waits are run as frame counts, the seconds divided by FRAME.
 */
#include "AdsFixture.h"
#include "framework/services/ads/AdServices.h"
#include "net/data/Database.h"
#include "session/winlose/WinLoseManager.h"
#include "shop/ads/AdsManager.h"

namespace Tavimo::Runtime {
namespace {

using Brackwell::Runtime::IInterstitial;
using Brackwell::Runtime::Service;

/// An interstitial service that notes each request and then closes at once, or fails at once.
class RecordingInterstitial : public IInterstitial {
public:
    void Show(const std::string& where, int, std::function<void()> onHided, std::function<void()> onFailed) override {
        asked.push_back(where);
        // The reference picks one continuation without copying it. An empty one is skipped,
        // because calling an empty std::function throws.
        auto& callback = fail ? onFailed : onHided;
        if (callback) {
            callback();
        }
    }
    std::vector<std::string> asked;
    bool fail = false;
};

class AdPacingTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        Service<IInterstitial>::Set(&interstitial);
    }
    void TearDown() override {
        // The slot was given the address of a member of this test object, so it has to be emptied
        // before the object goes.
        Service<IInterstitial>::Set(nullptr);
        AdsFixture::TearDown();
    }

    /// One end-of-level step; whether it went on, and how.
    std::string Step() {
        // "waiting" comes back if neither continuation has run when the call returns, so an
        // expected "completed" also proves the step did not wait. Both lambdas refer to this local
        // and must not run after Step has returned.
        std::string result = "waiting";
        AdsManager::ShowAdsEndgame(
            "Win_NextLevel", [&result] { result = "completed"; }, [&result] { result = "failed"; });
        return result;
    }

    /// The manager with its notice, as the level scene holds them.
    AdsManager& MakeAdsManager() {
        Engine::Object& level = Engine::Templates::Instantiate(Engine::Json::Parse(R"({"name": "Level", "children": [
            {"name": "AdsBreak", "template": "ads-break-popup"},
            {"name": "AdsManager", "components": [{"$type": "AdsManager", "adsBreakNoti": "/AdsBreak"}]}]})"));
        return *level.GetComponentInChildren<AdsManager>();
    }

    RecordingInterstitial interstitial;
};

TEST_F(AdPacingTest, EveryOtherStepOnShowsAnInterstitialFromTheMinimumLevelAndLowerLevelsStillCount) {
    Database::SetLevel(2);
    EXPECT_EQ(Step(), "completed");
    EXPECT_EQ(Step(), "completed");
    EXPECT_TRUE(interstitial.asked.empty()) << "an interstitial below level 3";
    EXPECT_EQ(AdsManager::AddCount, 2);

    Database::SetLevel(3);
    // Two steps were already counted below level 3, so these are the third to the seventh:
    // requests fall on the third, fifth and seventh.
    const std::vector<size_t> expected = {1, 1, 2, 2, 3};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Step(), "completed");
        EXPECT_EQ(interstitial.asked.size(), expected[i]) << "after step " << i;
    }
    EXPECT_EQ(interstitial.asked.front(), "Win_NextLevel");

    // The ad's failure is the caller's continuation too.
    interstitial.fail = true;
    // The eighth step is an off one and completes without reaching the failing service; the ninth
    // asks and is told of the failure.
    EXPECT_EQ(Step(), "completed");
    EXPECT_EQ(Step(), "failed");
}

TEST_F(AdPacingTest, WithAdsRemovedOrSwitchedOffTheGameGoesOnAtOnceWithoutAnAd) {
    Database::SetLevel(10);
    Database::SetNoAdsStartTime(TimeUtility::DateTimeData(Platform::Clock::Now()));
    // With the service set to fail, a request would end in "failed", so "completed" can only mean
    // that none was made. Four steps cover both halves of the every-other-step pacing.
    interstitial.fail = true;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Step(), "completed");
    }
    EXPECT_TRUE(interstitial.asked.empty());

    // A removal that began 40 days ago has run out, which leaves the switch alone to hold the ads
    // back.
    Database::SetNoAdsStartTime(TimeUtility::DateTimeData(Platform::Clock::Now() - Platform::TimeSpan::FromDays(40)));
    Configure({{"isShowAdsEndGame", false}});
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Step(), "completed");
    }
    EXPECT_TRUE(interstitial.asked.empty());
}

TEST_F(AdPacingTest, AnAdBreakSwitchedOffIsSpentForTheLevelAndAWinOrLossDropsIt) {
    Database::SetLevel(5);
    AdsManager& manager = MakeAdsManager();
    manager.InitAdsBreak();
    Run(static_cast<int>(91 / FRAME));
    EXPECT_TRUE(interstitial.asked.empty());
    EXPECT_TRUE(manager.HoldsCountdown());
    // A rebuild by undo finds the spent countdown held, and starts none.
    Configure({{"isShowAdsBreak", true}});
    manager.InitAdsBreak();
    Run(static_cast<int>(91 / FRAME));
    EXPECT_TRUE(interstitial.asked.empty());

    WinLoseManager::OnLose();
    // The loss drops the held countdown, so the next InitAdsBreak can start one. It runs 50
    // seconds before the win and would have had 60 more after it, 110 in all and well past the
    // time of a break.
    EXPECT_FALSE(manager.HoldsCountdown());
    manager.InitAdsBreak();
    Run(static_cast<int>(50 / FRAME));
    WinLoseManager::OnWin();
    Run(static_cast<int>(60 / FRAME));
    EXPECT_TRUE(interstitial.asked.empty()) << "a win did not stop the countdown";
}

TEST_F(AdPacingTest, AnAdBreakShowsItsNoticeThenTheAdAndCountsAgainAlsoWhenNoAdIsReady) {
    Configure({{"isShowAdsBreak", true}});
    Database::SetLevel(5);
    AdsManager& manager = MakeAdsManager();
    int breaks = 0;
    Engine::Tracked owner;
    auto subscription = Engine::Signals::Subscribe<BreakSignal>(owner, [&breaks](const BreakSignal&) { ++breaks; });
    interstitial.fail = true;
    manager.InitAdsBreak();
    // The second call finds a countdown already held. If it started another, two breaks would be
    // counted below instead of one.
    manager.InitAdsBreak();
    Run(static_cast<int>(90.5f / FRAME));
    EXPECT_EQ(breaks, 1);
    EXPECT_TRUE(interstitial.asked.empty()) << "the ad came before the notice's second";
    Run(static_cast<int>(1 / FRAME));
    ASSERT_EQ(interstitial.asked, std::vector<std::string>{"AdsBreak"});
    EXPECT_TRUE(manager.HoldsCountdown());
    // A failed ad must still lead to a new countdown: after 91.5 more seconds a second notice and
    // a second request have followed.
    Run(static_cast<int>(91.5f / FRAME));
    EXPECT_EQ(interstitial.asked.size(), 2u) << "no new countdown after the failed ad";
    EXPECT_EQ(breaks, 2);
}

}  // namespace
}  // namespace Tavimo::Runtime

/*
 * Checks how lives are lost, refilled, made infinite and shown, through the IHeartSystem service
 * and the database record behind it. The clock stands at 12:00 until a test moves it, and a due
 * refill is worked out from the stored count and target time when the service is asked. The usual
 * order is therefore to write the record, move the clock, ask, then compare. SetLives writes the
 * record directly, so a view needs OnUpdateData before it shows the change. A life takes 15
 * minutes to return and the usual maximum is five.
 */
#include "RewardsFixture.h"
#include "board/level/BoardSignals.h"
#include "board/level/SavedLevelValidator.h"
#include "engine/scene/Loop.h"
#include "engine/signals/Signals.h"
#include "engine/ui/Label.h"
#include "framework/popups/PopUp.h"
#include "framework/services/ads/AdServices.h"
#include "rewards/hearts/HeartConsumer.h"
#include "rewards/hearts/HeartDisplay.h"
#include "rewards/hearts/HeartTargetTimes.h"

namespace Tavimo::Runtime {
namespace {

using HeartsTest = RewardsFixture;

// Reads the stored record directly instead of asking the service, so a check on it sees what was
// really saved.
HeartSystem::HeartData Record() {
    return Database::HeartData();
}

// Starts from the current record, so the maximum and the infinite window keep their values while
// the count and the next refill time change. No listener is told.
void SetLives(int count, Platform::DateTime target) {
    HeartSystem::HeartData data = Database::HeartData();
    data.heartCount = count;
    data.targetRecoveryTime = TimeUtility::DateTimeData(target);
    Database::SetHeartData(data);
}

TEST_F(HeartsTest, TheFirstLifeLostFromAFullBarStartsTheRefillClock) {
    EXPECT_EQ(Hearts().HeartCount(), 5);
    Hearts().LossHeart(1);
    EXPECT_EQ(Hearts().HeartCount(), 4);
    EXPECT_EQ(Hearts().TargetRecoveryTime(), At(12, 15));
    // Ten minutes into the refill, a second loss must not restart it: the target stays 12:15 and
    // does not become 12:25.
    SetClock(At(12, 10));
    Hearts().LossHeart(1);
    EXPECT_EQ(Hearts().TargetRecoveryTime(), At(12, 15)) << "a loss below the maximum leaves the clock alone";
    // Asks for more than the three lives left, and the count stops at 0 instead of going negative.
    Hearts().LossHeart(10);
    EXPECT_EQ(Hearts().HeartCount(), 0);
    EXPECT_FALSE(Hearts().IsRemainHeart());

    // The target minute itself counts as due. The first question after the clock moves already
    // sees the new life, and the next target is one period after the old one, 12:30.
    SetClock(At(12, 15));
    EXPECT_TRUE(Hearts().IsRemainHeart());
    EXPECT_EQ(Hearts().HeartCount(), 1);
    EXPECT_EQ(Hearts().TargetRecoveryTime(), At(12, 30));
    SetClock(At(12, 29, 59));
    // Starts as true so that the false below proves that RefreshData wrote the answer. One second
    // before 12:30 nothing is due.
    bool infinite = true;
    Hearts().RefreshData(infinite);
    EXPECT_FALSE(infinite);
    EXPECT_EQ(Hearts().HeartCount(), 1);
}

TEST_F(HeartsTest, LivesDueWhileAwayArriveTogetherAndTheNextOneKeepsItsPlace) {
    // Lives fall due at 12:00, 12:15 and 12:30, so 2 + 3 = 5. The next target is counted from the
    // old one, 12:45, and not from the moment of asking, which would give 12:59.
    SetLives(2, At(12, 0));
    SetClock(At(12, 44));
    bool infinite = false;
    Hearts().RefreshData(infinite);
    EXPECT_EQ(Hearts().HeartCount(), 5);
    EXPECT_EQ(Hearts().TargetRecoveryTime(), At(12, 45));

    // Due at 12:00, 12:15, 12:30 and 12:45: 1 + 4 reaches exactly five.
    SetLives(1, At(12, 0));
    SetClock(At(12, 50));
    Hearts().RefreshData(infinite);
    EXPECT_EQ(Hearts().HeartCount(), 5) << "four due, capped at the maximum";
    // The clock goes back from 12:50 to 12:40 here. Three lives are due by then, and the bar is
    // not full, so the target at 12:45 still matters.
    SetLives(0, At(12, 0));
    SetClock(At(12, 40));
    Hearts().RefreshData(infinite);
    EXPECT_EQ(Hearts().HeartCount(), 3);
    EXPECT_EQ(Hearts().TargetRecoveryTime(), At(12, 45));
}

TEST_F(HeartsTest, InfiniteLivesMakeLossesFreeUntilTheirWindowEnds) {
    Hearts().LossHeart(2);
    Hearts().RewardInfHeartTime(30);
    EXPECT_EQ(Hearts().HeartCount(), 5) << "a window fills the lives";
    EXPECT_TRUE(Hearts().IsInfHeart());
    // The form with a place name is the one that leaves a resource record; the plain LossHeart(2)
    // above left none, which is why the list holds a single entry.
    Hearts().LossHeart("Lose", 1);
    EXPECT_EQ(Hearts().HeartCount(), 5);
    EXPECT_EQ(resources, (std::vector<std::string>{"Sink Lose heart 1"})) << "a free loss is still logged";

    SetClock(At(12, 10));
    // The first window runs to 12:30, and 60 more minutes are added to that end, not to the
    // current 12:10, which gives 13:30.
    Hearts().RewardInfHeartTime(60);
    EXPECT_EQ(Hearts().EndInfHeartTime(), At(13, 30)) << "a running window is lengthened";
    // The window excludes its end: at 13:30 exactly it is over, and the stored minutes are back at
    // 0 once that has been asked.
    SetClock(At(13, 30));
    EXPECT_FALSE(Hearts().IsInfHeart());
    EXPECT_EQ(Record().infHeartTimeMinutes, 0);
}

TEST_F(HeartsTest, MinutesWonAfterAWindowEndedStartAFreshWindowNow) {
    Hearts().RewardInfHeartTime(30);
    SetClock(At(15, 0));
    // Nothing asked about the window since it ended at 12:30.
    Hearts().RewardInfHeartTime(20);
    EXPECT_TRUE(Hearts().IsInfHeart());
    EXPECT_EQ(Hearts().StartInfHeartTime(), At(15, 0));
    EXPECT_EQ(Hearts().EndInfHeartTime(), At(15, 20));
}

TEST_F(HeartsTest, AMaximumThatDropsLowersTheCountAtTheNextAsk) {
    HeartSystem::HeartData pass = Record();
    pass.maxHeart = 8;
    pass.heartCount = 8;
    Database::SetHeartData(pass);
    // Leaves eight lives stored under a maximum of five, a state that plain losses and refills do
    // not produce.
    pass.maxHeart = 5;
    Database::SetHeartData(pass);
    EXPECT_TRUE(Hearts().IsMaxHeart());
    EXPECT_EQ(Hearts().HeartCount(), 5);
    // Taken after the questions above, so that a count they lowered is not mistaken for a change
    // made by RecoveryHeart. With full lives, neither 0 nor 3 more may touch the record.
    const HeartSystem::HeartData before = Record();
    Hearts().RecoveryHeart(0);
    Hearts().RecoveryHeart(3);
    EXPECT_EQ(Record(), before);
}

TEST_F(HeartsTest, ListenersHearOnlyWhenTheChangerSaysSo) {
    int told = 0;
    Engine::Tracked owner;
    Hearts().RegistryUpdateData(owner, [&told] { ++told; });
    // Both calls change the count, yet the listener stays silent. Whoever changes lives has to
    // call OnUpdateData afterwards, or the displays keep the old number.
    Hearts().LossHeart(1);
    Hearts().RecoveryHeart(1);
    EXPECT_EQ(told, 0);
    Hearts().OnUpdateData();
    EXPECT_EQ(told, 1);
    Hearts().UnRegistryUpdateData(owner);
    Hearts().OnUpdateData();
    EXPECT_EQ(told, 1);
}

TEST_F(HeartsTest, TheStrategiesCountToTheNextLifeAndToTheEndOfInfiniteLives) {
    Hearts().LossHeart(1);
    // The loss at 12:00 sets the refill for 12:15, hence 15 minutes. The 90 infinite minutes
    // further down end at 13:30 on the same stopped clock.
    EXPECT_EQ(HeartSystem::HeartRecoveryTargetTime().RemainTime(), Platform::TimeSpan::FromMinutes(15));
    Hearts().RewardInfHeartTime(90);
    EXPECT_EQ(HeartSystem::HeartInfExpireTargetTime().EndTime(), At(13, 30));
}

/// The level scene's consumer during a loss that is still open, as the lose notice leaves it.
class HeartConsumerTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        consumer = &Engine::Scene::Create("Lives").AddComponent<HeartSystem::HeartConsumer>();
        Frames(1);
    }
    static void Lose() { LevelCacheSupervisor::SetInLoseProgress(true); }
    // The loss flag is set through a static call and is not tied to this fixture, so it is cleared
    // here to keep an open loss from leaking into the next test.
    void TearDown() override {
        LevelCacheSupervisor::SetInLoseProgress(false);
        RewardsFixture::TearDown();
    }
    // Destroys the consumer's object, as leaving the level would, and runs a frame before anything
    // is checked. The consumer pointer must not be used afterwards until it is assigned again.
    void LeaveScene() {
        Engine::Scene::Destroy(consumer->GetObject());
        Frames(1);
    }

    HeartSystem::HeartConsumer* consumer = nullptr;
};

TEST_F(HeartConsumerTest, ARetryCostsExactlyOneLife) {
    Lose();
    Engine::Signals::Broadcast(RetrySignal{});
    EXPECT_EQ(Hearts().HeartCount(), 4);
    // The retry has already paid for the loss and the loss is closed, so leaving the scene must
    // not charge a second life.
    LevelCacheSupervisor::SetInLoseProgress(false);
    LeaveScene();
    EXPECT_EQ(Hearts().HeartCount(), 4);
    EXPECT_EQ(resources, (std::vector<std::string>{"Sink Lose heart 1"}));
}

TEST_F(HeartConsumerTest, LeavingAnOpenLossCostsALifeAndLeavingAWonLevelNone) {
    LeaveScene();
    EXPECT_EQ(Hearts().HeartCount(), 5);
    // The first consumer went with its scene, so the second half needs a new one before a loss can
    // be opened.
    consumer = &Engine::Scene::Create("Lives").AddComponent<HeartSystem::HeartConsumer>();
    Frames(1);
    Lose();
    LeaveScene();
    EXPECT_EQ(Hearts().HeartCount(), 4);
}

TEST_F(HeartConsumerTest, TheBackgroundTakesTheLifeAndAReturnGivesBackOnlyWhatItTook) {
    Lose();
    Engine::Scene::BroadcastPause(true);
    EXPECT_EQ(Hearts().HeartCount(), 4);
    Engine::Scene::BroadcastPause(false);
    EXPECT_EQ(Hearts().HeartCount(), 5);

    // The loss is still open, but with no lives left the pause has nothing to take. The refill is
    // due at 12:15 and the clock stands at 12:00, so a life appearing here could only come from
    // the return.
    SetLives(0, At(12, 15));
    Engine::Scene::BroadcastPause(true);
    Engine::Scene::BroadcastPause(false);
    EXPECT_EQ(Hearts().HeartCount(), 0) << "a return without a life taken gives none";
}

TEST_F(HeartConsumerTest, ClosingFromTheBackgroundChargesOnce) {
    Lose();
    // The pause takes the life. Leaving while still paused must see that it is already paid, or
    // the count would drop to 3.
    Engine::Scene::BroadcastPause(true);
    LeaveScene();
    EXPECT_EQ(Hearts().HeartCount(), 4);
}

}  // namespace
}  // namespace Tavimo::Runtime

namespace Tavimo::Runtime {
namespace {

/// The lives counter and the refill popup from their templates.
class HeartViewsTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        Engine::Templates::Instantiate(std::string_view("reward-layer"));
    }
    // Puts the bar template under a canvas of its own and runs one frame before handing it over.
    Engine::Object& Bar() {
        Engine::Object& canvas = Engine::Templates::Instantiate(
            Engine::Json::Parse(R"({"name": "Canvas", "rect": {}, "components": [{"$type": "Canvas"}]})"));
        Engine::Object& bar = Engine::Templates::Instantiate(std::string_view("heart-bar"), &canvas);
        Frames(1);
        return bar;
    }
    // Asks for activity in the whole hierarchy, so a part under a hidden parent counts as hidden
    // too. The path has to exist in the template.
    static bool Shown(Engine::Object& bar, std::string_view part) { return bar.Find(part)->ActiveInHierarchy(); }
    static std::string Text(Engine::Object& bar, std::string_view part) {
        return bar.Find(part)->GetComponent<Engine::UI::Label>()->GetText();
    }
    /// Seconds of game time while the wall clock keeps pace.
    void Pass(double seconds) {
        // Moves the clock by a sixtieth of a second before each frame. The added half rounds to
        // the nearest frame: 2.5 seconds give 150 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
            Platform::Clock::Advance(Platform::TimeSpan::FromSeconds(1.0 / 60));
            Frames(1);
        }
    }
};

TEST_F(HeartViewsTest, TheBarShowsFullACountWithItsTimerOrInfiniteLives) {
    Engine::Object& bar = Bar();
    EXPECT_TRUE(Shown(bar, "Full"));
    EXPECT_FALSE(Shown(bar, "Icon/Count"));
    EXPECT_FALSE(Shown(bar, "Recovery"));

    Hearts().LossHeart(1);
    // Overwrites the count and target that the loss just set, so that the timer starts at exactly
    // four minutes.
    SetLives(3, At(12, 4));
    Hearts().OnUpdateData();
    EXPECT_FALSE(Shown(bar, "Full"));
    EXPECT_EQ(Text(bar, "Icon/Count"), "3");
    EXPECT_EQ(Text(bar, "Recovery"), "04M:00S");

    // Runs to 12:04:02.5. The fourth life came at 12:04 and the next is due at 12:19, just under
    // 15 minutes away. Only the minutes are compared, since the seconds depend on the moment of
    // the last redraw.
    Pass(4 * 60 + 2.5);
    EXPECT_EQ(Text(bar, "Icon/Count"), "4") << "the next life arrives when the timer runs out";
    EXPECT_EQ(Text(bar, "Recovery").substr(0, 4), "14M:");

    Hearts().RewardInfHeartTime(30);
    Hearts().OnUpdateData();
    EXPECT_TRUE(Shown(bar, "Icon/InfiniteIcon"));
    EXPECT_TRUE(Shown(bar, "Infinite"));
    EXPECT_FALSE(Shown(bar, "Icon/Count"));
    EXPECT_FALSE(Shown(bar, "Full"));
}

TEST_F(HeartViewsTest, ADisabledBarRedrawsOnlyWhenShownAgain) {
    Engine::Object& bar = Bar();
    // Hidden before the change is announced, so the new count must be picked up when the bar is
    // enabled again, without another OnUpdateData.
    bar.SetActive(false);
    SetLives(2, At(12, 10));
    Hearts().OnUpdateData();
    bar.SetActive(true);
    EXPECT_EQ(Text(bar, "Icon/Count"), "2");
}

TEST_F(HeartViewsTest, ThePopupClosesItselfOnceCoinsHaveFilledTheLives) {
    Database::SetCoin(500);
    SetLives(3, At(12, 10));
    auto* popup = Brackwell::Runtime::PopUp::GetDefault<HeartSystem::HeartInfoPopup>();
    ASSERT_NE(popup, nullptr);
    Brackwell::Runtime::PopUp::Show(popup->GetGameObject());
    Frames(30);
    EXPECT_EQ(popup->GetObject().Find("Body/Content/Heart/Count")->GetComponent<Engine::UI::Label>()->GetText(), "3");
    auto* buy = popup->GetObject().Find("Body/Content/RefillByCoin")->GetComponent<HeartSystem::RecoveryHeartByCoin>();
    // The first purchase makes 3 into 4, which is not full, so the popup has to stay open. The
    // second reaches five and closes it. Together they cost 500 - 200 = 300 coins.
    buy->OnClick();
    Frames(30);
    EXPECT_TRUE(popup->GetObject().ActiveSelf());
    EXPECT_EQ(Hearts().HeartCount(), 4);
    buy->OnClick();
    Frames(30);
    EXPECT_FALSE(popup->GetObject().ActiveSelf());
    EXPECT_EQ(Database::Coin(), 200);
    buy->OnClick();
    EXPECT_EQ(Database::Coin(), 200) << "a tap on a full bar pays for nothing";

    // Shown while the lives are full, it closes at once, showing the full count while it goes.
    Brackwell::Runtime::PopUp::Show(popup->GetGameObject());
    Frames(1);
    EXPECT_EQ(popup->GetObject().Find("Body/Content/Heart/Count")->GetComponent<Engine::UI::Label>()->GetText(), "5");
    Frames(40);
    EXPECT_FALSE(popup->GetObject().ActiveSelf());
    // The closed popup must leave no input block behind, or the screen under it would stay dead to
    // taps.
    EXPECT_EQ(Brackwell::Runtime::PopUp::BlockCount(), 0);
}

}  // namespace
}  // namespace Tavimo::Runtime

namespace Tavimo::Runtime {
namespace {

/// A rewarded video that finishes or fails at once, as told.
class FakeRewardedVideo : public Brackwell::Runtime::IRewardedVideo {
public:
    bool finish = true;
    std::string asked;
    // Calls one of the two callbacks before returning, so the outcome can be checked right after
    // the button's click.
    void Show(const std::string& where, int /*maxLevel*/, std::function<void()> onCompleted,
              std::function<void()> onFailed) override {
        asked = where;
        (finish ? onCompleted : onFailed)();
    }
};

TEST_F(HeartsTest, AFinishedAdGivesOneLifeAndAFailedOneNone) {
    FakeRewardedVideo ads;
    // The service is given the address of a local object, so it has to be set back to null before
    // the test returns.
    Brackwell::Runtime::Service<Brackwell::Runtime::IRewardedVideo>::Set(&ads);
    SetLives(1, At(12, 10));
    HeartSystem::RecoveryHeartByAds button;
    button.OnClick();
    EXPECT_EQ(ads.asked, "ads_refill_live");
    EXPECT_EQ(Hearts().HeartCount(), 2);
    // A failed video leaves the count at 2 and writes no resource record, which is why the list
    // below still holds only the first ad's entry.
    ads.finish = false;
    button.OnClick();
    EXPECT_EQ(Hearts().HeartCount(), 2);
    EXPECT_EQ(resources, (std::vector<std::string>{"Source RefillByAds heart 1"}));
    Brackwell::Runtime::Service<Brackwell::Runtime::IRewardedVideo>::Set(nullptr);
}

}  // namespace
}  // namespace Tavimo::Runtime

/*
 * Checks when each offer is on sale, what its delivery grants, and how the home screen queues and
 * opens offers. The tests set the level and the day's first visit in Database, move the clock with
 * Skip, and call OnReceived with a product id in place of the store. For the home screen they
 * instantiate a GetPopup component from JSON and read either its static queue or the popups it
 * opens in turn. Marks of what was already offered outlive a screen, so the order of visits within
 * a test matters.
 */
#include "PurchaseFixture.h"
#include "board/level/LevelNotices.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "events/balloon/AirBalloonStreak.h"
#include "events/balloon/AirBalloonStreakPopup.h"
#include "framework/popups/PopUp.h"
#include "home/sequence/GetPopup.h"
#include "net/data/Database.h"
#include "rewards/daily/DailyLogin.h"
#include "rewards/daily/DailyLoginData.h"
#include "rewards/daily/DayNumber.h"
#include "rewards/piggybank/PiggyBank.h"
#include "shop/bundle/SuperTavimoBundle.h"
#include "shop/iap/IBuyPackSignal.h"
#include "shop/offers/OfferPacks.h"
#include "shop/offers/OfferViews.h"
#include "shop/offers/PackButtons.h"
#include "shop/pass/TavimoPass.h"
#include "shop/pass/TavimoPassManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace Tavimo::Runtime {
namespace {

using Iap::GreetingPack::GreetingPack;
using Iap::RescuePack::RescuePack;
using Iap::RescuePack::RescuePackChecker;
using Iap::RescuePack::UIRescuePack;
using Iap::WelcomePack::WelcomePack;

class OffersTest : public PurchaseFixture {
protected:
    /// The first home visit of today, now.
    static void VisitHome() { Database::SetFirstTimeDailyLogin(Platform::Clock::UtcNow()); }

    /// A home screen whose sequence knows the no-ads offer and the season pass (twice, as a list may hold it twice).
    static constexpr const char* SEQUENCE_HOME = R"({
      "name": "Home", "components": [{"$type": "GetPopup", "packLevelUnlock": [
        {"type": "NoAdsPackFullScreenPopup", "packName": "NoAds", "purchasable": {"$type": "Tavimo.Runtime.NoAdsPack"}},
        {"type": "TavimoPassActivePopUp", "packName": "TavimoPass",
         "purchasable": {"$type": "Tavimo.Runtime.Iap.TavimoPass"}},
        {"type": "TavimoPassActivePopUp", "packName": "TavimoPass",
         "purchasable": {"$type": "Tavimo.Runtime.Iap.TavimoPass"}}]}]})";

    /// The offers one visit of the home screen `home` queues, by rule name.
    static std::vector<std::string> QueuedOnVisit(const char* home = SEQUENCE_HOME) {
        // Each call is a new visit with a new screen. One frame lets GetPopup fill its static
        // list, the names are copied while the screen still exists, and the last frame lets the
        // destruction finish before the next visit.
        Engine::Object& screen = Engine::Templates::Instantiate(Engine::Json::Parse(home));
        Frames(1);
        std::vector<std::string> queued;
        for (const UI::PackLevelUnlock& entry : UI::GetPopup::types) {
            queued.push_back(entry.packName);
        }
        Engine::Scene::Destroy(screen);
        Frames(1);
        return queued;
    }
};

TEST_F(OffersTest, TheWelcomePackSellsPastLevelSevenForTwoHoursOfEachDayUntilBought) {
    auto pack = std::make_shared<WelcomePack>();
    // The day's window is counted from this mark; without it the pack is not on sale at any level.
    VisitHome();
    Database::SetLevel(7);
    EXPECT_FALSE(pack->Available()) << "level 7 is not past it";
    Database::SetLevel(8);
    EXPECT_TRUE(pack->Available());
    // Skip counts minutes. 119 lies inside the window of 120, and two more make 121, which is past
    // it.
    Skip(119);
    EXPECT_TRUE(pack->Available());
    Skip(2);
    EXPECT_FALSE(pack->Available()) << "the day's two hours are over";
    Skip(24 * 60);
    VisitHome();
    EXPECT_TRUE(pack->Available()) << "the next day's first visit opens a new window";
    // The clock has not moved since VisitHome, so the end is exactly two hours from now.
    EXPECT_EQ(pack->ExpireTime(), Platform::Clock::UtcNow() + Platform::TimeSpan::FromHours(2));

    pack->OnReceived("c_greeting_pack_5");
    EXPECT_EQ(Database::Coin(), 0) << "another product is ignored";
    pack->OnReceived("c_welcome_pack_2");
    EXPECT_EQ(Database::Coin(), 3500);
    EXPECT_EQ(Database::HammerAmount(), 2);
    EXPECT_EQ(Database::SwapAmount(), 1);
    EXPECT_EQ(Database::RefreshAmount(), 3);
    EXPECT_EQ(Database::UndoAmount(), 0) << "its text names undo, which it does not grant";
    EXPECT_TRUE(Hearts().IsInfHeart());
    EXPECT_TRUE(Database::WelcomePack());
    // One signal for two calls of OnReceived: the delivery with the other product's id sent none.
    EXPECT_EQ(signals, 1);
    // The level still fits and the new window has only just opened, so it is the stored purchase
    // that takes the pack off sale.
    EXPECT_FALSE(pack->Available()) << "sold once";
}

TEST_F(OffersTest, TheGreetingPackFollowsABoughtWelcomePackPastLevelTenAndGrantsEveryKindItLists) {
    auto pack = std::make_shared<GreetingPack>();
    VisitHome();
    // Far past level ten, so the missing welcome pack is the one condition that keeps the offer
    // off sale.
    Database::SetLevel(20);
    EXPECT_FALSE(pack->Available()) << "never without the welcome pack";
    Database::SetWelcomePack(true);
    Database::SetLevel(10);
    EXPECT_FALSE(pack->Available());
    Database::SetLevel(11);
    EXPECT_TRUE(pack->Available());
    Skip(3 * 60 + 1);
    EXPECT_FALSE(pack->Available()) << "three hours a day";

    // The window closed a minute ago, yet the delivery is paid in full: OnReceived does not ask
    // Available, so a purchase that arrives late is not lost.
    pack->OnReceived("c_greeting_pack_5");
    EXPECT_EQ(Database::Coin(), 5000);
    EXPECT_EQ(Database::HammerAmount(), 4);
    EXPECT_EQ(Database::SwapAmount(), 4);
    EXPECT_EQ(Database::RefreshAmount(), 5);
    EXPECT_EQ(Database::UndoAmount(), 0);
    EXPECT_TRUE(Database::GreetingPack());
}

TEST_F(OffersTest, TheRescuePackIsAlwaysOnSaleAndCanBeBoughtAgainAtOnce) {
    auto pack = std::make_shared<RescuePack>();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(pack->Available());
        pack->OnReceived("c_rescue_pack_1");
    }
    // Totals of two deliveries, each worth 1500 coins, one hammer and one swap.
    EXPECT_EQ(Database::Coin(), 3000);
    EXPECT_EQ(Database::HammerAmount(), 2);
    EXPECT_EQ(Database::SwapAmount(), 2);
    // Lives are full already, so they show only in the claims: four gifts each time, under the level's reason.
    EXPECT_EQ(std::count_if(resources.begin(), resources.end(),
                            [](const std::string& record) { return record.starts_with("Source PurchaseInGame"); }),
              8);
    EXPECT_EQ(signals, 2);
}

TEST_F(OffersTest, ARescueViewOpensOneWindowPerLossAndGreysOnceItHasPassed) {
    // The flag is static and is used up by the first view that opens a window, so the test sets it
    // and does not rely on what ran before.
    RescuePackChecker::availableToResetTime = true;
    Engine::Object& view = Engine::Templates::Instantiate(std::string_view("UIRescuePack"));
    auto* rescue = view.GetComponent<UIRescuePack>();
    ASSERT_NE(rescue, nullptr);
    EXPECT_FALSE(rescue->PackIsBlock()) << "the first view of a run opens a window";
    EXPECT_FALSE(RescuePackChecker::availableToResetTime);

    // The view checks its window when it is shown, so each step hides it, moves the clock and
    // shows it again. Half a minute is inside the window; with one more minute, 1.5 have passed.
    view.SetActive(false);
    Skip(0.5);
    view.SetActive(true);
    EXPECT_FALSE(rescue->PackIsBlock()) << "within its minute it stays open";
    view.SetActive(false);
    Skip(1);
    view.SetActive(true);
    EXPECT_TRUE(rescue->PackIsBlock()) << "after it, it greys at once";
    EXPECT_FALSE(view.Find("Card/Buy")->GetComponent<ButtonPurchase>()->Enabled());

    Engine::Object& level = Engine::Scene::Create("level");
    // The checker is what turns a loss into the flag. It must exist before the notices are sent,
    // or they would reach nobody here.
    level.AddComponent<RescuePackChecker>();
    LevelNotices::Lost();
    // No view is shown between the two losses, so the flag is merely set twice. The next view
    // clears it, and showing that view again finds no second window waiting.
    LevelNotices::Lost();
    view.SetActive(false);
    view.SetActive(true);
    EXPECT_FALSE(rescue->PackIsBlock()) << "a loss opens the next window";
    EXPECT_TRUE(view.Find("Card/Buy")->GetComponent<ButtonPurchase>()->Enabled());
    view.SetActive(false);
    view.SetActive(true);
    EXPECT_FALSE(RescuePackChecker::availableToResetTime) << "two losses in a row open only one";
}

TEST_F(OffersTest, ARescueViewMadeDuringALossesWindowShowsThatWindow) {
    RescuePackChecker::availableToResetTime = true;
    // This view uses up the flag and starts the minute. The later one finds the flag cleared and
    // can only show an open window if the end is kept outside the views.
    Engine::Object& first = Engine::Templates::Instantiate(std::string_view("UIRescuePack"));
    ASSERT_FALSE(first.GetComponent<UIRescuePack>()->PackIsBlock());
    Skip(0.5);
    // A pack list makes its views anew once the store is ready.
    Engine::Object& later = Engine::Templates::Instantiate(std::string_view("UIRescuePack"));
    EXPECT_FALSE(later.GetComponent<UIRescuePack>()->PackIsBlock()) << "the loss's window is still open";
    Skip(1);
    // 1.5 minutes have passed since the first view opened the window, though this view was made
    // only one minute ago. It is blocked because the time runs from the window's start.
    later.SetActive(false);
    later.SetActive(true);
    EXPECT_TRUE(later.GetComponent<UIRescuePack>()->PackIsBlock()) << "and it ends for every view at once";
}

TEST_F(OffersTest, TheSuperDailyPackSellsOncePerLocalDay) {
    auto pack = std::make_shared<SuperDailyPack>();
    ASSERT_TRUE(pack->Available());
    pack->OnReceived("c_super_daily_pack_10");
    EXPECT_EQ(Database::Coin(), 5000);
    EXPECT_EQ(Database::UndoAmount(), 5);
    EXPECT_FALSE(pack->Available());
    // The clock starts at local noon, so 11 hours and 59 minutes lead to 23:59 and one more minute
    // to midnight. The sale depends on the calendar day, not on 24 hours since the purchase.
    Skip(11 * 60 + 59);
    EXPECT_FALSE(pack->Available()) << "23:59 the same day";
    Skip(1);
    EXPECT_TRUE(pack->Available()) << "from the next local midnight";
}

TEST_F(OffersTest, TheHomeQueuesTheWelcomePackOnceAUtcDayWhileItIsOnSale) {
    Configure({{"enableUIPack", true}});
    Database::SetLevel(8);
    VisitHome();
    // Only the number of queued offers is returned. It is the welcome pack until that is bought
    // and the greeting pack afterwards, as the greeting pack needs the purchase that ends the
    // other's sale.
    const auto queue = [] {
        return QueuedOnVisit(R"({
          "name": "Home", "components": [{"$type": "GetPopup", "packLevelUnlock": [
            {"type": "WelcomePackPopup", "packName": "WelcomePack",
             "purchasable": {"$type": "Tavimo.Runtime.Iap.WelcomePack.WelcomePack"}},
            {"type": "GreetingPackPopup", "packName": "GreetingPack",
             "purchasable": {"$type": "Tavimo.Runtime.Iap.GreetingPack.GreetingPack"}}]}]})")
            .size();
    };
    EXPECT_EQ(queue(), 1u);
    // After one hour the pack is still inside its two hours of sale, so the empty queue comes from
    // the daily mark and not from an ended window.
    Skip(60);
    EXPECT_EQ(queue(), 0u) << "once a UTC day";
    Skip(24 * 60);
    EXPECT_EQ(queue(), 0u) << "not on sale before the day's first visit is marked";
    VisitHome();
    EXPECT_EQ(queue(), 1u) << "queued again the next day";
    Database::SetWelcomePack(true);
    // Past level ten, as the greeting pack requires. The welcome pack was queued earlier the same
    // day, which does not hold this one back: the daily mark belongs to a single pack.
    Database::SetLevel(11);
    EXPECT_EQ(queue(), 1u) << "the greeting pack follows once bought";
}

TEST_F(OffersTest, TheHomeOffersTheThreePartBundleOnceInEachOfItsWindows) {
    Configure({{"enableUIPack", true}});
    const auto queued = [] {
        // The list holds the bundle twice: only the first entry counts.
        return QueuedOnVisit(R"({
          "name": "Home", "components": [{"$type": "SuperTavimoBundleReset"}, {"$type": "GetPopup", "packLevelUnlock": [
            {"type": "SuperTavimoBundlePopUp", "packName": "SuperTavimoPack",
             "purchasable": {"$type": "Tavimo.Runtime.SuperTavimoBundle.SuperTavimoBundle"}},
            {"type": "SuperTavimoBundlePopUp", "packName": "SuperTavimoPack",
             "purchasable": {"$type": "Tavimo.Runtime.SuperTavimoBundle.SuperTavimoBundle"}}]}]})")
            .size();
    };
    Database::SetLevel(7);
    EXPECT_EQ(queued(), 0u) << "the window opens at level 7 but sells only past it";
    // The mark stays at 0 because nothing was queued. Had the visit at level 7 stored it, the
    // visit at level 8 would count as a repeat and skip the offer.
    EXPECT_EQ(Database::UIPackData().level, 0) << "an offer that could not be made keeps its window";
    Database::SetLevel(8);
    EXPECT_EQ(queued(), 1u);
    // What is stored is the window's unlock level, 7, and not the player's level, 8. A repeat is
    // recognised by comparing windows, so levels gained within one window do not bring the offer
    // back.
    EXPECT_EQ(Database::UIPackData().level, 7);
    EXPECT_EQ(queued(), 0u) << "once a window";

    // Moving the stored end one day into the past ends the window without touching the clock. The
    // next visit notices it and sets the next unlock level to 33, and as with 7 the sale begins
    // one level above, at 34.
    SuperTavimoBundleData ended = Database::SuperTavimoBundle();
    ended.expireTime = TimeUtility::DateTimeData(Platform::Clock::UtcNow() - Platform::TimeSpan::FromDays(1));
    Database::SetSuperTavimoBundle(ended);
    EXPECT_EQ(queued(), 0u) << "the ended window starts a rest";
    EXPECT_EQ(Database::SuperTavimoBundle().levelToUnlock, 33);
    Database::SetLevel(34);
    EXPECT_EQ(queued(), 1u) << "the next window offers it again";
    EXPECT_EQ(Database::UIPackData().level, 33);
    EXPECT_EQ(queued(), 0u);

    Configure({{"enableUIPack", false}});
    // The stored window is wiped, because with 33 still in it the queue would be empty anyway. Now
    // only the configuration can hold the offer back.
    UIPackData stored = Database::UIPackData();
    stored.level = 0;
    Database::SetUIPackData(stored);
    EXPECT_EQ(queued(), 0u) << "only when the remote configuration lets the offers open";
}

TEST_F(OffersTest, AnOfferIconShowsWhileItsPackIsOfferedAndOpensItsPopupBoundToIt) {
    Database::SetLevel(9);
    VisitHome();
    Engine::Object& column = Engine::Templates::Instantiate(Engine::Json::Parse(R"({
      "name": "Column", "rect": {}, "components": [{"$type": "Canvas"}], "children": [
        {"name": "Welcome", "rect": {}, "components": [{"$type": "ButtonPack", "type": "WelcomePackPopup",
          "purchasable": {"$type": "Tavimo.Runtime.Iap.WelcomePack.WelcomePack"}}]},
        {"name": "NoAds", "rect": {}, "components": [{"$type": "NoAdsButton", "type": "NoAdsPackFullScreenPopup",
          "purchasable": {"$type": "Tavimo.Runtime.NoAdsPack"}}]}]})"));
    Engine::Object& welcome = *column.Find("Welcome");
    Engine::Object& noAds = *column.Find("NoAds");
    EXPECT_TRUE(welcome.ActiveSelf());
    EXPECT_TRUE(noAds.ActiveSelf());

    welcome.GetComponent<ButtonPack>()->OnClick();
    Seconds(1);
    auto* popup = Brackwell::Runtime::PopUp::Get<WelcomePackPopup>("WelcomePackPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->GetObject().ActiveSelf());
    // The same object and not an equal one: the popup works on the icon's own offer, so a delivery
    // through the popup concerns the icon as well.
    EXPECT_EQ(popup->Purchasable(), welcome.GetComponent<ButtonPack>()->Purchasable());

    popup->Purchasable()->OnReceived("c_welcome_pack_2");
    Seconds(1);
    EXPECT_FALSE(welcome.ActiveSelf()) << "bought, its icon goes";
    EXPECT_FALSE(popup->GetObject().ActiveSelf()) << "and so does its popup";
    EXPECT_TRUE(noAds.ActiveSelf());
    // This pack is a new object that the icon does not know. The icon must therefore follow the
    // stored purchase or its signal, and it does so at once, with no frame in between.
    std::make_shared<NoAdsPack>()->OnReceived("c_no_ad_pack_7");
    EXPECT_FALSE(noAds.ActiveSelf()) << "the no-ads icon goes with the ads";
}

TEST_F(OffersTest, TheHomeSequenceEndsWithTheReopenedPiggyBankOnceTheCarouselHasGone) {
    Configure({{"enableUIPack", true}});
    Database::SetLevel(8);
    VisitHome();
    ::PiggyBankDataManager::setPopupPiggyBank = true;
    // Records today's login as claimed, so the calendar is not due and does not open ahead of the
    // offers.
    DailyLoginData::SetPlayerData({.milestone = 1, .day = Reward::DayNumber::Today()});
    Engine::Object& home = Engine::Templates::Instantiate(Engine::Json::Parse(R"({
      "name": "Home", "components": [{"$type": "GetPopup", "packLevelUnlock": [
        {"type": "WelcomePackPopup", "packName": "WelcomePack",
         "purchasable": {"$type": "Tavimo.Runtime.Iap.WelcomePack.WelcomePack"}},
        {"type": "UIPiggyBank", "packName": "PiggyBank", "purchasable": {"$type": "PiggyBank"}}]}]})"));
    auto* sequence = home.GetComponent<UI::GetPopup>();
    Seconds(3);
    auto* welcome = Brackwell::Runtime::PopUp::Get<WelcomePackPopup>("WelcomePackPopup");
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->GetObject().ActiveSelf()) << "the day's offer opens by itself";
    auto* piggy = Brackwell::Runtime::PopUp::GetDefault<UI::UIPiggyBank>();
    ASSERT_NE(piggy, nullptr);
    // GetDefault returns the popup even while it is hidden, so a pointer alone proves nothing and
    // the active state has to be checked.
    EXPECT_FALSE(piggy->GetObject().ActiveSelf()) << "the piggy bank waits for the carousel";

    // Closed by a hide that is not its own button's: the sequence goes on all the same.
    Brackwell::Runtime::PopUp::Hide(welcome->GetObject());
    Seconds(3);
    // Done() is already true while the piggy bank is still open: the sequence ends when its last
    // popup opens, not when that one closes.
    EXPECT_TRUE(sequence->Done());
    EXPECT_TRUE(piggy->GetObject().ActiveSelf());
    EXPECT_FALSE(::PiggyBankDataManager::setPopupPiggyBank) << "opened once";
}

TEST_F(OffersTest, TheNoAdsOfferIsQueuedThreeVisitsARunAndThePassOnceASeasonOnceItCanBeBought) {
    using Strings = std::vector<std::string>;
    Iap::TavimoPassGameData season = Database::TavimoPass();
    season.startTime = TimeUtility::DateTimeData(Platform::Clock::UtcNow());
    Database::SetTavimoPass(season);
    // Exactly at the unlock level, where the pass is not yet on sale; the sale begins one level
    // above.
    Database::SetLevel(Iap::TavimoPass::LevelUnlock);
    EXPECT_EQ(QueuedOnVisit(), Strings{"NoAds"}) << "the pass is not for sale yet";
    EXPECT_EQ(Database::UIPackData().dayTavimoPass, 0) << "an offer that could not be made keeps its season";

    Database::SetLevel(Iap::TavimoPass::LevelUnlock + 1);
    EXPECT_EQ(QueuedOnVisit(), (Strings{"NoAds", "TavimoPass", "TavimoPass"})) << "both entries, in list order";
    // The mark is the day number of the season's last day. A season with another end therefore
    // counts as new, and one with the same end as already offered.
    EXPECT_EQ(Database::UIPackData().dayTavimoPass, UI::GetPopup::DayNumber(Iap::ExpiredDay(Database::TavimoPass())));
    EXPECT_EQ(QueuedOnVisit(), Strings{"NoAds"}) << "once a season";
    // The fourth visit. The no-ads offer went out on the three before it, and the pass has had its
    // turn for this season.
    EXPECT_EQ(QueuedOnVisit(), Strings{}) << "the no-ads offer three times a run";

    // A start 31 days later gives another last day, so the stored mark no longer matches. The
    // clock itself stays where it is, and the no-ads offer remains used up for this run.
    season.startTime = TimeUtility::DateTimeData(Platform::Clock::UtcNow() + Platform::TimeSpan::FromDays(31));
    Database::SetTavimoPass(season);
    EXPECT_EQ(QueuedOnVisit(), (Strings{"TavimoPass", "TavimoPass"})) << "a new season offers it again";
}

TEST_F(OffersTest, TheDueLoginCalendarOpensFirstAboveItsLevelAndTheChainGoesOnHoweverItCloses) {
    // A popup that has not been built yet comes back as null and counts as not shown.
    const auto shown = [](Brackwell::Runtime::IPopUp* popup) {
        return popup && dynamic_cast<Engine::Component*>(popup)->GetObject().ActiveInHierarchy();
    };
    // Looked up at each call, since the popup may be built between two checks.
    const auto noAds = [] { return Brackwell::Runtime::PopUp::Get<UIPackElement>("NoAdsPackFullScreenPopup", false); };
    Database::SetLevel(2);
    Engine::Object* home = &Engine::Templates::Instantiate(Engine::Json::Parse(SEQUENCE_HOME));
    Seconds(3);
    EXPECT_FALSE(shown(Brackwell::Runtime::PopUp::GetDefault<DailyLoginPopup>())) << "not at the gate's level";
    ASSERT_TRUE(shown(noAds()));
    // Closed before the screen is destroyed, so the second home starts with no popup left open.
    Brackwell::Runtime::PopUp::Hide(noAds()->GetObject());
    Seconds(1);
    Engine::Scene::Destroy(*home);

    Database::SetLevel(3);
    home = &Engine::Templates::Instantiate(Engine::Json::Parse(SEQUENCE_HOME));
    Seconds(2);
    auto* login = Brackwell::Runtime::PopUp::GetDefault<DailyLoginPopup>();
    ASSERT_TRUE(shown(login)) << "above it, the due calendar opens";
    EXPECT_FALSE(shown(noAds())) << "the offers wait behind it";

    // Closed without its claim (another hide): no claim tap will come, and the offers follow all the same.
    Brackwell::Runtime::PopUp::Hide(login->GetObject());
    // This is the second of the three visits that may bring the no-ads offer, so the offer is
    // still due once the calendar has gone.
    Seconds(5);
    EXPECT_TRUE(shown(noAds()));
    // Still due, because Hide closes the calendar without recording a claim. Going on with the
    // chain must not depend on that record.
    EXPECT_TRUE(DailyLoginData::isNextDay()) << "nothing was claimed";
}

TEST_F(OffersTest, ANewBalloonEventOpensItsTrackInTheChainAndTheOffersWaitUntilItCloses) {
    const auto shown = [](Brackwell::Runtime::IPopUp* popup) {
        return popup && dynamic_cast<Engine::Component*>(popup)->GetObject().ActiveInHierarchy();
    };
    const auto noAds = [] { return Brackwell::Runtime::PopUp::Get<UIPackElement>("NoAdsPackFullScreenPopup", false); };
    Database::SetLevel(25);
    // With today's login recorded the calendar stays closed, so the balloon's track is the first
    // popup in the chain.
    DailyLoginData::SetPlayerData({.milestone = 1, .day = Reward::DayNumber::Today()});
    // A new record: the balloon's first event starts with this visit.
    Database::SetPlayerAirBalloonStreakData(PlayerAirBalloonStreakData());
    Engine::Templates::Instantiate(Engine::Json::Parse(R"({
      "name": "Home", "components": [{"$type": "AirBalloonStreakReset"}, {"$type": "GetPopup", "packLevelUnlock": [
        {"type": "NoAdsPackFullScreenPopup", "packName": "NoAds", "purchasable": {"$type": "Tavimo.Runtime.NoAdsPack"}}
      ]}]})"));
    Seconds(4);
    auto* balloon = Brackwell::Runtime::PopUp::GetDefault<AirBalloonStreakPopup>();
    ASSERT_TRUE(shown(balloon)) << "the new event's track opens by itself";
    EXPECT_FALSE(shown(noAds())) << "the offers wait behind it, built on first use as it was";

    // Hidden from outside, without a tap on any of its buttons, so the chain has to notice the
    // hide itself.
    Brackwell::Runtime::PopUp::Hide(balloon->GetObject());
    Seconds(3);
    EXPECT_TRUE(shown(noAds())) << "closed, it lets the chain go on";
}

}  // namespace
}  // namespace Tavimo::Runtime

/*
 * Checks a booster bundle from its delivery and daily limit to the card and the popup that offer
 * it. The tests call OnReceived with a product id in place of a real purchase, then read the
 * result from the database and from the signals and resource records the fixture collects. The
 * daily count lives in the stored record and not in the bundle object, so the order of looks,
 * deliveries and clock changes matters.
 */
#include "shop/booster/BoosterBundle.h"

#include "PurchaseFixture.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "framework/popups/PopUp.h"
#include "net/data/Database.h"
#include "shop/booster/BoosterOffer.h"
#include "shop/booster/UIBuyBooster.h"
#include "shop/iap/Adapter.h"
#include "shop/iap/IBuyPackSignal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace Tavimo::Runtime::Iap::Booster {
namespace {

class BoosterBundleTest : public PurchaseFixture {
protected:
    // The kind names the main booster by its gift type, and the place is what the grants are
    // recorded under. Each call makes a new object, which lets a test show that the count is not
    // kept in it.
    static std::shared_ptr<BoosterBundle> Bundle(std::type_index kind, const char* where = "InGame_BuyHammer") {
        return std::make_shared<BoosterBundle>(kind, where);
    }
};

TEST_F(BoosterBundleTest, ABundleGrantsItsContentsUnderItsPlaceAndCountsTowardsItsKindsDailyLimit) {
    auto hammer = Bundle(typeid(Reward::HammerGift));
    auto swap = Bundle(typeid(Reward::SwapGift), "InGame_BuySwap");
    EXPECT_EQ(hammer->BundleName(), "HAMMER BUNDLE");
    EXPECT_EQ(swap->BundleName(), "SWAP BUNDLE");
    ASSERT_TRUE(hammer->Available());

    hammer->OnReceived("c_booster_pack_1");
    EXPECT_EQ(Database::HammerAmount(), 0) << "another product is not this bundle's";
    hammer->OnReceived("c_ingame_powerup_bundle_5");
    EXPECT_EQ(Database::Coin(), 1000);
    // The main booster comes in its own amount, 15 for hammers, while the other three boosters
    // come as one each.
    EXPECT_EQ(Database::HammerAmount(), 15);
    EXPECT_EQ(Database::SwapAmount(), 1);
    EXPECT_EQ(Database::RefreshAmount(), 1);
    EXPECT_EQ(Database::UndoAmount(), 1);
    EXPECT_EQ(signals, 1);
    // Five records match the five things granted: the coins and the four boosters.
    EXPECT_EQ(std::count_if(resources.begin(), resources.end(),
                            [](const std::string& record) { return record.starts_with("Source InGame_BuyHammer"); }),
              5);
    EXPECT_FALSE(hammer->Available()) << "one a day by default";
    EXPECT_FALSE(Bundle(typeid(Reward::HammerGift))->Available()) << "the count is the record's, not the object's";
    EXPECT_TRUE(swap->Available()) << "each kind counts on its own";
    EXPECT_EQ(Database::InGamePuBundleData().hammerBundleReceived, 1);

    // The limit is read at each look, so raising it to 2 reopens the same bundle with its count
    // still at 1. The second delivery brings the hammers to 15 + 15 = 30.
    Configure({{"maxBoosterBundleDaily", 2}});
    EXPECT_TRUE(hammer->Available());
    hammer->OnReceived("c_ingame_powerup_bundle_5");
    EXPECT_FALSE(hammer->Available());
    EXPECT_EQ(Database::HammerAmount(), 30);
}

TEST_F(BoosterBundleTest, TheDaysCountIsDroppedOnlyMoreThanADayAfterItsMidnight) {
    auto hammer = Bundle(typeid(Reward::HammerGift));
    // This look has to come before the clock moves, because it sets the day that the count belongs
    // to.
    EXPECT_TRUE(hammer->Available());
    EXPECT_EQ(Database::InGamePuBundleData().bundleDay.years, 2026) << "a new record starts its day at the first look";
    SetClock(At(23, 59));
    hammer->OnReceived("c_ingame_powerup_bundle_5");
    ASSERT_FALSE(hammer->Available());

    // The day began at local midnight: exactly a day later nothing is dropped yet.
    const Platform::DateTime midnight = Platform::Clock::Now().Date() + Platform::TimeSpan::FromDays(1);
    // The midnight is worked out in local time and turned into universal time for the clock. It
    // lies exactly one day after the start of the recorded day, and the limit still holds because
    // the age must exceed a day.
    SetClock(midnight.ToUniversal());
    EXPECT_FALSE(hammer->Available());
    Skip(1);
    EXPECT_TRUE(hammer->Available());
    EXPECT_EQ(Database::InGamePuBundleData().hammerBundleReceived, 0);
    hammer->OnReceived("c_ingame_powerup_bundle_5");
    EXPECT_EQ(Database::InGamePuBundleData().hammerBundleReceived, 1) << "the first of a new day counts one";
}

TEST_F(BoosterBundleTest, ABundleOfNoBoosterKindIsNeverSold) {
    auto odd = Bundle(typeid(CoinGift));
    EXPECT_FALSE(odd->Available());
    EXPECT_EQ(odd->MainGift(), nullptr);
    // The product id is the right one, but without a main booster nothing is delivered, not even
    // the coins.
    odd->OnReceived("c_ingame_powerup_bundle_5");
    EXPECT_EQ(Database::Coin(), 0);
}

TEST_F(BoosterBundleTest, TheCardShowsTheMainBoosterOnItsFrameAndHidesOnceTheLimitIsReached) {
    Engine::Object& card = Engine::Templates::Instantiate(std::string_view("UIBoosterBundle"));
    auto* view = card.GetComponent<UIBoosterBundle>();
    ASSERT_NE(view, nullptr);
    Adapter::Bind(Bundle(typeid(Reward::SwapGift), "InGame_BuySwap"), *view);
    EXPECT_EQ(view->bundleName->GetText(), "SWAP BUNDLE");
    EXPECT_EQ(view->mainPackValue->GetText(), "x10");
    EXPECT_EQ(view->coin->GetText(), "1,000");
    EXPECT_FALSE(view->swapItem->ActiveSelf()) << "the main booster shows on the frame, not among the rest";
    EXPECT_TRUE(view->hammerItem->ActiveSelf());
    EXPECT_TRUE(view->undoItem->ActiveSelf());
    EXPECT_FALSE(view->heartItem->ActiveSelf()) << "no minutes of lives in the default";
    EXPECT_EQ(view->frameImage->SpriteKey(), "bundle-frame-swap");

    // Another object uses up the day's limit, and its different place does not matter because the
    // count goes by kind. Binding again is what hides the card.
    Bundle(typeid(Reward::SwapGift))->OnReceived("c_ingame_powerup_bundle_5");
    Adapter::Bind(Bundle(typeid(Reward::SwapGift)), *view);
    EXPECT_FALSE(card.ActiveSelf());
}

TEST_F(BoosterBundleTest, WithTheBundleFormOnAnEmptyBoosterOffersItsBundleBesideTheNoAdsPack) {
    // The mode has to be set before the offer is made, since it decides which form of the popup
    // opens.
    Configure({{"boosterShopMode", 1}});
    BoosterOffer::Offer("refresh");
    auto* popup = Brackwell::Runtime::PopUp::GetDefault<UIBuyBoosterNew>(false);
    ASSERT_NE(popup, nullptr);
    Frames(30);
    ASSERT_TRUE(popup->GetObject().ActiveInHierarchy());
    ASSERT_EQ(popup->Offers().size(), 2U);
    // The bundle comes first and the no-ads pack second. Both pointers are borrowed from the
    // popup's list, so they are not used after the frames in which the popup closes.
    auto* bundle = dynamic_cast<BoosterBundle*>(popup->Offers()[0].get());
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->BundleName(), "REFRESH BUNDLE");
    // The plain name "refresh" has become the place of purchase, and both offers carry it, so
    // either sale is recorded under the booster that ran out.
    EXPECT_EQ(bundle->where, "InGame_BuyRefresh");
    auto* noAds = dynamic_cast<NoAdsPack*>(popup->Offers()[1].get());
    ASSERT_NE(noAds, nullptr);
    EXPECT_EQ(noAds->where, "InGame_BuyRefresh");

    bundle->OnReceived("c_ingame_powerup_bundle_5");
    Frames(60);
    EXPECT_FALSE(popup->GetObject().ActiveInHierarchy()) << "the popup goes once its purchase is delivered";
    EXPECT_EQ(Database::RefreshAmount(), 30);
}

}  // namespace
}  // namespace Tavimo::Runtime::Iap::Booster

/*
 * Follows the three-part bundle through its life: which product is offered for the parts still
 * unsold, what a delivery grants and marks as sold, and when home visits open and close the sales
 * window. The stored record links these steps, since the bundle chooses its product from the sold
 * flags, deliveries set them, and SuperTavimoBundleReset moves the record between rest and sale.
 * After a flag changes, UpdateAvailableBundle has to run again before ProductKey shows the new
 * set.
 */
#include "shop/bundle/SuperTavimoBundle.h"

#include "PurchaseFixture.h"
#include "net/data/Database.h"
#include "rewards/gifts/RewardCombiner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace Tavimo::Runtime::SuperTavimoBundle {
namespace {

// Each test puts the record or the level it needs in place itself, through Window or SetLevel, and
// checks the outcome in Database.
class SuperTavimoBundleTest : public PurchaseFixture {
protected:
    /// A window open until tomorrow, the player past its level, with the parts sold as given.
    static void Window(bool one, bool two, bool three) {
        // The data starts from its defaults, so the level to pass is the default one, and level 10
        // lies beyond it. Rest time must be off and the end in the future, or nothing would be on
        // sale whatever the flags say.
        SuperTavimoBundleData data;
        data.superTavimoPartOne = one;
        data.superTavimoPartTwo = two;
        data.superTavimoPartThree = three;
        data.isInRestTime = false;
        data.expireTime = TimeUtility::DateTimeData(Platform::Clock::UtcNow() + Platform::TimeSpan::FromDays(1));
        Database::SetSuperTavimoBundle(data);
        Database::SetLevel(10);
    }
};

// The product names the parts still to be had, not those sold: with only part one sold, the offer
// is two and three combined. With two parts sold, it is the remaining part's own product.
TEST_F(SuperTavimoBundleTest, TheUnsoldPartsAreSoldTogetherAsTheProductOfThatSet) {
    struct Case {
        bool one, two, three;
        const char* product;
    };
    // The flags say which parts are sold.
    const Case cases[] = {
        {false, false, false, "c_super_tavimo_bundle_total_6"},
        {true, false, false, "c_super_tavimo_combine_two_three_5"},
        {false, true, false, "c_super_tavimo_combine_one_three_4"},
        {false, false, true, "c_super_tavimo_combine_one_two_3"},
        {true, true, false, "c_super_tavimo_bundle_three_6"},
        {true, false, true, "c_super_tavimo_bundle_two_4"},
        {false, true, true, "c_super_tavimo_bundle_one_2"},
    };
    for (const Case& each : cases) {
        Window(each.one, each.two, each.three);
        // A new bundle for every case means that no product chosen for the previous flags can
        // carry over.
        auto bundle = std::make_shared<SuperTavimoBundle>();
        bundle->UpdateAvailableBundle();
        EXPECT_EQ(bundle->ProductKey(), each.product) << each.one << each.two << each.three;
        EXPECT_TRUE(bundle->Available());
    }
    Window(true, true, true);
    auto bundle = std::make_shared<SuperTavimoBundle>();
    bundle->UpdateAvailableBundle();
    // With nothing left to sell there is no purchasable at all, so code that uses it has to allow
    // for null.
    EXPECT_EQ(bundle->AvailablePurchasable(), nullptr);
    EXPECT_FALSE(bundle->Available());
}

TEST_F(SuperTavimoBundleTest, TheWholeBundleMergesThePartsAndEndsTheOfferForGood) {
    // The combiner is set up before the bundle is updated, because that is where the gifts of the
    // three parts are merged into one per kind.
    Reward::RewardCombiner::Initialize();
    Window(false, false, false);
    auto bundle = std::make_shared<SuperTavimoBundle>();
    bundle->UpdateAvailableBundle();
    ASSERT_NE(bundle->AvailablePurchasable(), nullptr);
    EXPECT_EQ(bundle->AvailablePurchasable()->Gifts().size(), 4U) << "one gift a kind";

    bundle->OnReceived("c_super_tavimo_bundle_one_2");
    EXPECT_EQ(Database::Coin(), 0) << "only the product of the last bind is delivered";
    bundle->OnReceived("c_super_tavimo_bundle_total_6");
    EXPECT_EQ(Database::Coin(), 8000);
    EXPECT_EQ(Database::HammerAmount(), 9);
    EXPECT_EQ(Database::SwapAmount(), 2);
    EXPECT_EQ(signals, 1);
    // Only the start of the record is compared, so whatever follows the source name is left open.
    EXPECT_TRUE(std::any_of(resources.begin(), resources.end(), [](const std::string& record) {
        return record.starts_with("Source PurchaseBundle_Tavimo.Runtime.SuperTavimoBundle.SuperTavimoBundle");
    }));
    EXPECT_TRUE(SuperTavimoBundle::BundleIsBuy());
    EXPECT_FALSE(bundle->Available());
    // Level 40 and a home visit could open a new window for a resting record. Comparing the whole
    // record with this copy shows that a sold one is not touched in any field.
    const SuperTavimoBundleData sold = Database::SuperTavimoBundle();
    Database::SetLevel(40);
    SuperTavimoBundleReset::Check();
    EXPECT_EQ(Database::SuperTavimoBundle(), sold) << "a home visit never brings it back";
}

// Each part reacts to its own product only, and marks itself in the shared record. Selling the
// parts one by one therefore ends in the same finished state as selling the whole bundle.
TEST_F(SuperTavimoBundleTest, APartSoldAloneIsMarkedSoldAndTheBundleOffersTheRest) {
    Window(false, false, false);
    auto bundle = std::make_shared<SuperTavimoBundle>();
    bundle->partTwo->OnReceived("c_super_tavimo_bundle_one_2");
    EXPECT_FALSE(Database::SuperTavimoBundle().superTavimoPartTwo);
    bundle->partTwo->OnReceived("c_super_tavimo_bundle_two_4");
    EXPECT_TRUE(Database::SuperTavimoBundle().superTavimoPartTwo);
    EXPECT_FALSE(bundle->partTwo->Available());
    EXPECT_EQ(Database::Coin(), 3000);
    EXPECT_EQ(signals, 1);
    bundle->UpdateAvailableBundle();
    EXPECT_EQ(bundle->ProductKey(), "c_super_tavimo_combine_one_three_4");
    bundle->partOne->OnReceived("c_super_tavimo_bundle_one_2");
    bundle->partThree->OnReceived("c_super_tavimo_bundle_three_6");
    EXPECT_TRUE(SuperTavimoBundle::BundleIsBuy()) << "the last part sold ends the offer";
}

TEST_F(SuperTavimoBundleTest, WindowsOpenOnHomeVisitsAndRestForTwentyFiveLevelsAfterEach) {
    Database::SetLevel(6);
    SuperTavimoBundleReset::Check();
    EXPECT_TRUE(Database::SuperTavimoBundle().isInRestTime) << "a new record waits for level 7";
    Database::SetLevel(7);
    SuperTavimoBundleReset::Check();
    ASSERT_FALSE(Database::SuperTavimoBundle().isInRestTime);
    // Opening and selling use different limits: the visit at level 7 opens the window, but the
    // sale needs a level above 7, so it begins at 8.
    EXPECT_FALSE(SuperTavimoBundle::BundleAvailable()) << "on sale only past the level it waited for";
    Database::SetLevel(8);
    EXPECT_TRUE(SuperTavimoBundle::BundleAvailable());

    const SuperTavimoBundleData running = Database::SuperTavimoBundle();
    Skip(60);
    SuperTavimoBundleReset::Check();
    EXPECT_EQ(Database::SuperTavimoBundle(), running) << "a visit during a window changes nothing";

    // With the hour skipped before, the clock is now past the three days of the window. The sale
    // stops by the expiry time alone, before any home visit has updated the record.
    Skip(3 * 24 * 60);
    EXPECT_FALSE(SuperTavimoBundle::BundleAvailable());
    Database::SetLevel(30);
    SuperTavimoBundleReset::Check();
    EXPECT_TRUE(Database::SuperTavimoBundle().isInRestTime);
    // The rest is counted from the level at the visit that closes the window: 30 + 25 = 55. At 54
    // the record still rests, and at 55 the next visit opens a new window.
    EXPECT_EQ(Database::SuperTavimoBundle().levelToUnlock, 55);
    Database::SetLevel(54);
    SuperTavimoBundleReset::Check();
    EXPECT_TRUE(Database::SuperTavimoBundle().isInRestTime);
    Database::SetLevel(55);
    SuperTavimoBundleReset::Check();
    EXPECT_FALSE(Database::SuperTavimoBundle().isInRestTime);
    // The new window lasts about three days; comparing with 2.9 leaves a margin for time that
    // passes between the visit and this check.
    EXPECT_GT(Database::SuperTavimoBundle().expireTime.ToDateTime(),
              Platform::Clock::UtcNow() + Platform::TimeSpan::FromDays(2.9));
}

}  // namespace
}  // namespace Tavimo::Runtime::SuperTavimoBundle

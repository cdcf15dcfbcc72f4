/*
 * Checks the packs of the store one layer at a time: what a delivered product grants and records,
 * when a pack is offered again, which view may show it, and how prices, amounts and sizes are read
 * from text or configuration. The delivery tests call OnReceived directly with a product id, so no
 * store is involved, and then compare the balances in Database. Those comparisons use absolute
 * amounts and rely on the fixture setting coins and boosters to zero before each test.
 */
#include "shop/packs/StorePacks.h"

#include "../rewards/RewardsFixture.h"
#include "engine/signals/Signals.h"
#include "net/data/Database.h"
#include "rewards/gifts/PowerUpGift.h"
#include "shop/booster/BoosterOffer.h"
#include "shop/iap/Adapter.h"
#include "shop/iap/IBuyPackSignal.h"
#include "shop/offers/OfferHelpers.h"
#include "shop/packs/PackViews.h"
#include "shop/ui/UIShop.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tavimo::Runtime {
namespace {

// Adds empty balances and a count of the purchase signals to the rewards fixture. The count starts
// at zero for each test, because the framework builds a new fixture object every time.
class StorePacksTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        Database::SetCoin(0);
        Database::SetHammerAmount(0);
        Database::SetSwapAmount(0);
        Database::SetRefreshAmount(0);
        Database::SetUndoAmount(0);
        // The handler captures this fixture, and the subscription is kept in a member rather than
        // a local so that it is still held when the test body runs.
        bought = Engine::Signals::Subscribe<IBuyPackSignal>(Listener(), [this](const IBuyPackSignal&) { ++signals; });
    }
    // Creates the object on the first call and returns the same one afterwards, so the base SetUp
    // has to come first to have a scene ready for it.
    Engine::Object& Listener() {
        if (!owner) {
            owner = &Engine::Scene::Create("listener");
        }
        return *owner;
    }

    Engine::Object* owner = nullptr;
    Engine::Subscription bought;
    int signals = 0;
};

// The pack is used as constructed, so the amounts are its built-in defaults. Skip counts in
// minutes: 24 * 60 moves the clock on by one day, which is enough for the offer to return.
TEST_F(StorePacksTest, TheDailyPackGrantsItsDefaultContentsOncePerLocalDay) {
    auto pack = std::make_shared<DailyPack>();
    ASSERT_TRUE(pack->Available());
    pack->OnReceived("c_coin_pack_2");
    EXPECT_EQ(Database::Coin(), 0) << "another product's delivery is ignored";
    pack->OnReceived("c_daily_pack_5");
    EXPECT_EQ(Database::Coin(), 3000);
    EXPECT_EQ(Database::HammerAmount(), 2);
    EXPECT_EQ(Database::SwapAmount(), 2);
    EXPECT_EQ(Database::RefreshAmount(), 2);
    EXPECT_EQ(Database::UndoAmount(), 2);
    EXPECT_TRUE(Hearts().IsInfHeart());
    EXPECT_EQ(signals, 1);
    EXPECT_FALSE(pack->Available());
    Skip(24 * 60);
    EXPECT_TRUE(pack->Available()) << "offered again the next day";
}

TEST_F(StorePacksTest, TheOnceEverPacksRecordThemselves) {
    auto common = std::make_shared<CommonPack>();
    common->OnReceived("c_common_pack_2");
    // The common pack is recorded as the number -1 and the other one as a flag, so the two cannot
    // be tested in the same way.
    EXPECT_EQ(Database::CommonPack(), -1);
    EXPECT_FALSE(common->Available());
    auto tavimo = std::make_shared<TavimoPack>();
    tavimo->OnReceived("c_tavimo_pack_4");
    EXPECT_TRUE(Database::TavimoPack());
    EXPECT_FALSE(tavimo->Available());
    EXPECT_EQ(Database::Coin(), 2000 + 5000);
}

// Two questions are kept apart here: PurchaseAvailable says whether the pack can be bought now,
// Available whether the shop still lists it. After the purchase the first turns false and the
// second stays true.
TEST_F(StorePacksTest, TheNoAdsPacksSwitchAdsOffAndTheSuperOneGrantsBoostersButNoCoins) {
    auto noAds = std::make_shared<NoAdsPack>();
    EXPECT_TRUE(noAds->PurchaseAvailable());
    noAds->OnReceived("c_no_ad_pack_7");
    EXPECT_TRUE(Database::NoAds());
    EXPECT_EQ(Database::NoAdsRemainDay(), 30);
    EXPECT_FALSE(noAds->PurchaseAvailable());
    EXPECT_TRUE(noAds->Available()) << "the pack stays in the shop, showing the days left";
    EXPECT_EQ(Database::Coin(), 0);

    auto super = std::make_shared<SuperNoAdsPack>();
    super->OnReceived("c_super_no_ad_pack_10");
    EXPECT_EQ(Database::HammerAmount(), 5);
    EXPECT_EQ(Database::SwapAmount(), 1);
    EXPECT_EQ(Database::RefreshAmount(), 5);
    EXPECT_EQ(Database::UndoAmount(), 5);
    EXPECT_EQ(Database::Coin(), 0);
    EXPECT_EQ(Database::SuperDailyPack(), PackRewards::Today());
}

// The days left read 30 right after the purchase, yet the removal ends only after 31 whole days:
// 30 * 24 * 60 minutes leave it on, and one more day turns it off.
TEST_F(StorePacksTest, TheAdsRemovalLastsThirtyOneDays) {
    std::make_shared<NoAdsPack>()->OnReceived("c_no_ad_pack_7");
    Skip(30 * 24 * 60);
    EXPECT_TRUE(Database::NoAds()) << "bought 30 days ago: still on";
    Skip(24 * 60);
    EXPECT_FALSE(Database::NoAds()) << "after 31 whole days it has run out";
}

// The two methods differ in their fallback. ReasonUnlessInGame gives the shop reason unless it
// recognises a place in the game, and ReasonUnlessShop gives the game reason unless the place is
// the shop, so "home" gets opposite answers. "InGame_BuyHammer" fails the first test because of
// its capitals.
TEST_F(StorePacksTest, ClaimReasonsTestThePlaceOfPurchaseCaseSensitively) {
    struct Case {
        std::string where;
        std::string coinReason;
        std::string dailyReason;
    };
    const std::vector<Case> cases = {
        {"shop", "PurchaseInShop", "PurchaseInShop"},
        {"ingame_lose", "PurchaseInGame", "PurchaseInGame"},
        {"InGame_BuyHammer", "PurchaseInShop", "PurchaseInGame"},
        {"home", "PurchaseInShop", "PurchaseInGame"},
    };
    for (const Case& c : cases) {
        CoinPack coins;
        coins.where = c.where;
        DailyPack daily;
        daily.where = c.where;
        EXPECT_EQ(coins.ReasonUnlessInGame(), c.coinReason) << c.where;
        EXPECT_EQ(daily.ReasonUnlessShop(), c.dailyReason) << c.where;
    }
    auto pack = std::make_shared<CoinPack>();
    pack->where = "ingame_lose";
    pack->coinGift = std::make_shared<CoinGift>(500);
    pack->OnReceived("c_coin_pack_2");
    EXPECT_EQ(Database::Coin(), 500);
    // Stops the test before back() is called on an empty list, which would be undefined.
    ASSERT_FALSE(resources.empty());
    EXPECT_NE(resources.back().find("PurchaseInGame"), std::string::npos) << resources.back();
}

TEST_F(StorePacksTest, AViewFindsOnlyTheAdapterOfItsOwnPair) {
    Engine::Object& coinView = Engine::Scene::Create("coin view");
    auto& coinPackView = coinView.AddComponent<UICoinPack>();
    auto daily = std::make_shared<DailyPack>();
    // Reaching FAIL means Bind accepted the pair. A refused pair throws, and the checks on the
    // message show that the error is the adapter's own.
    try {
        Adapter::Bind(daily, coinPackView);
        FAIL() << "a daily pack has no coin pack view";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Adapter with"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("and UI"), std::string::npos);
    }
    EXPECT_EQ(coinPackView.Purchasable(), nullptr) << "the view keeps what it held";
    Engine::Object& baseView = Engine::Scene::Create("base view");
    // The same daily pack binds to the base view, so the refusal above came from the pairing and
    // not from the pack.
    auto& base = baseView.AddComponent<UIBaseIAPPack>();
    Adapter::Bind(daily, base);
    EXPECT_EQ(base.Purchasable(), daily);
}

// The out text takes the given price even when the answer is false, so a caller that wants to keep
// its template text must look at the result before using it.
TEST_F(StorePacksTest, PricesOnlyReplaceTheTemplateTextOnceTheStoreHasThem) {
    std::string out = "kept";
    EXPECT_FALSE(IapUtility::IsValidPrice("", out));
    EXPECT_EQ(out, "");
    EXPECT_TRUE(IapUtility::IsValidPrice("$1.99", out));
    EXPECT_EQ(out, "$1.99");
}

// Amounts are matched to the template packs by position before zeroes are dropped. The six packs
// run from 0 to 5, and leaving out number 1 gives 20000 to c_coin_pack_2 instead of shifting the
// products along.
TEST_F(StorePacksTest, TheCoinGroupTakesTheConfiguredAmountsAndLeavesOutZeroes) {
    UIShop::ShopCoinGroup group;
    for (int i = 0; i < 6; ++i) {
        auto pack = std::make_shared<CoinPack>();
        pack->product = "c_coin_pack_" + std::to_string(i);
        group.packs.push_back(pack);
    }
    std::vector<int> amounts;
    std::vector<std::string> products;
    for (const auto& made : group.FetchData()) {
        // The cast to a reference throws if the group hands back another kind of pack, which ends
        // the test as a failure.
        const auto& pack = dynamic_cast<const CoinPack&>(*made);
        amounts.push_back(pack.coinGift->CoinValue());
        products.push_back(pack.product);
    }
    EXPECT_EQ(amounts, (std::vector<int>{2000, 20000, 50000, 100000, 200000}));
    EXPECT_EQ(products.front(), "c_coin_pack_0");
    EXPECT_EQ(products.at(1), "c_coin_pack_2") << "the second template pack is left out";
}

// Each part that is missing or not a number takes its own fallback: "abc,7" becomes 10 and 7,
// while "10" keeps its first part and takes 35 for the second.
TEST_F(StorePacksTest, BoosterPackSizesFallBackPartByPart) {
    struct Case {
        std::string text;
        std::pair<int, int> sizes;
    };
    for (const Case& c : std::vector<Case>{{"4,10", {4, 10}}, {"10", {10, 35}}, {"abc,7", {10, 7}}, {"", {10, 35}}}) {
        EXPECT_EQ(BoosterOffer::PackSizes(c.text, 10, 35), c.sizes) << c.text;
    }
}

// The price is the number after the last underscore, less one, followed by the given ending: 17_5
// gives 5, then 4.99. Without digits the number is 0, and the same subtraction gives -1.99.
TEST_F(StorePacksTest, TestPricesComeFromTheIdsLastDigits) {
    using Iap::IAPTestPriceUtility;
    EXPECT_EQ(IAPTestPriceUtility::GetPrice("c_welcome_pack_2", ".99"), "1.99");
    EXPECT_EQ(IAPTestPriceUtility::GetPrice("c_city_treasure_pack_17_5", ".99"), "4.99");
    EXPECT_EQ(IAPTestPriceUtility::IAPKeyToDollarPrice("no_digits"), 0);
    EXPECT_EQ(IAPTestPriceUtility::GetPrice("no_digits", ".99"), "-1.99");
}

}  // namespace
}  // namespace Tavimo::Runtime

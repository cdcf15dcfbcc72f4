/*
 * Follows a purchase from BuyProductID to the store and back to the buyer's callback, with a store
 * that the tests answer for. InitProduct hands the store its definitions and a listener,
 * Initialise reports the store ready, and Deliver plays a delivery into ProcessPurchase. That call
 * answers Complete once a callback has taken the grant and Pending otherwise. Refused purchases
 * arrive through a static event, which the fixture collects in `failures`.
 */
#include "shop/iap/IAPManager.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "framework/services/Service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Store = Tavimo::Providers::IBillingStore;

/// A store that sells what the test says and reports nothing by itself.
class FakeStore : public Store {
public:
    // Null until Initialize has run, so a test calls Initialise() before its first Deliver.
    IListener* listener = nullptr;
    std::vector<Product> products;
    std::vector<std::string> started;

    void Initialize(std::vector<ProductDefinition> definitions, IListener* newListener) override {
        listener = newListener;
        for (ProductDefinition& definition : definitions) {
            // The cast drops the cents, so 99.99 becomes "€99". The text thus differs from the
            // list price and shows that the manager took it from the store.
            products.push_back(
                {definition, true, "€" + std::to_string(static_cast<int>(definition.priceInUSD)), false});
        }
    }
    const Product* WithId(std::string_view id) const override {
        for (const Product& product : products) {
            if (product.definition.id == id) {
                return &product;
            }
        }
        return nullptr;
    }
    void InitiatePurchase(std::string_view id) override { started.emplace_back(id); }
    void ConfirmPendingPurchase(std::string_view) override {}

    // The id must be among `products`. The transaction id depends on the product alone, so a
    // second delivery of "c_coin_pack_8" carries "t-c_coin_pack_8" again, like a repeat of the
    // same purchase.
    ProcessResult Deliver(const std::string& id) { return listener->ProcessPurchase(*WithId(id), "t-" + id); }
};

class IAPManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Assets::Index(Engine::Assets::DefaultFolders());
        Brackwell::Runtime::Service<Store>::Set(&store);
        manager = &Engine::Scene::Create("iap").AddComponent<IAPManager>();
        failed =
            IAPManager::onBuyFailedEvent.Subscribe(*manager, [this](const std::string& id) { failures.push_back(id); });
    }
    void TearDown() override {
        // The scene is cleared first, so the manager does not outlast the store's registration.
        Engine::Scene::Clear();
        Brackwell::Runtime::Service<Store>::Set(nullptr);
    }
    void Initialise() {
        manager->InitProduct();
        ASSERT_NE(store.listener, nullptr);
        store.listener->OnInitialized();
    }

    FakeStore store;
    IAPManager* manager = nullptr;
    std::vector<std::string> failures;
    Engine::Subscription failed;
};

// One process per test: the manager's store state is static, so each test starts uninitialised.

TEST_F(IAPManagerTest, EveryCatalogueProductIsRegisteredAndPricedByTheStoreOnceItIsReady) {
    EXPECT_EQ(manager->GetProductPrice("c_coin_pack_2"), "") << "no price before the store is ready";
    int ready = 0;
    auto heard = IAPManager::onInitPurchaserSuccessEvent.Subscribe(*manager, [&] { ++ready; });
    Initialise();
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(store.products.size(), 36u);
    EXPECT_EQ(manager->GetProductPrice("c_coin_pack_2"), "€1");
    EXPECT_EQ(manager->GetProductPrice("c_not_sold_3"), "");
}

TEST_F(IAPManagerTest, APurchaseBeforeTheStoreIsReadyOrOfAnUnknownProductFails) {
    // This id is in the catalogue and fails only because the store is not ready; the second one
    // comes after Initialise() and fails for its id. Neither gets as far as InitiatePurchase, so
    // `started` stays empty.
    manager->BuyProductID(
        "c_coin_pack_2", [](const std::string&) {}, "shop");
    Initialise();
    manager->BuyProductID(
        "c_not_sold_3", [](const std::string&) {}, "shop");
    EXPECT_EQ(failures, (std::vector<std::string>{"c_coin_pack_2", "c_not_sold_3"}));
    EXPECT_TRUE(store.started.empty());
}

TEST_F(IAPManagerTest, TwoPurchasesInARowEachReachTheirOwnCallback) {
    Initialise();
    std::vector<std::string> coins, daily;
    // Both purchases start before either is delivered, so callbacks must be kept by product id.
    // With a single slot for the latest one, the coin pack would land in `daily`.
    manager->BuyProductID(
        "c_coin_pack_2", [&](const std::string& id) { coins.push_back(id); }, "shop");
    manager->BuyProductID(
        "c_daily_pack_5", [&](const std::string& id) { daily.push_back(id); }, "home");
    EXPECT_EQ(store.started, (std::vector<std::string>{"c_coin_pack_2", "c_daily_pack_5"}));
    EXPECT_EQ(store.Deliver("c_coin_pack_2"), Store::ProcessResult::Complete);
    EXPECT_EQ(store.Deliver("c_daily_pack_5"), Store::ProcessResult::Complete);
    EXPECT_EQ(coins, std::vector<std::string>{"c_coin_pack_2"});
    EXPECT_EQ(daily, std::vector<std::string>{"c_daily_pack_5"});
    EXPECT_EQ(manager->Where("c_daily_pack_5"), "home");
}

TEST_F(IAPManagerTest, ADeliveryNoCallbackTakesStaysPendingAndIsGrantedOnceWhenDeliveredAgain) {
    Initialise();
    // As after a restart: the store reports a purchase that nothing in this run started.
    EXPECT_EQ(store.Deliver("c_coin_pack_8"), Store::ProcessResult::Pending);
    int granted = 0;
    manager->BuyProductID(
        "c_coin_pack_8", [&](const std::string&) { ++granted; }, "shop");
    EXPECT_EQ(store.Deliver("c_coin_pack_8"), Store::ProcessResult::Complete);
    EXPECT_EQ(granted, 1);
}

TEST_F(IAPManagerTest, AGrantThatThrowsLeavesThePurchasePending) {
    Initialise();
    // Deliver has no try block, so the manager must catch the exception itself and turn it into
    // Pending, which leaves the purchase open for another delivery.
    manager->BuyProductID(
        "c_coin_pack_2", [](const std::string&) { throw std::runtime_error("disk full"); }, "shop");
    EXPECT_EQ(store.Deliver("c_coin_pack_2"), Store::ProcessResult::Pending);
}

TEST_F(IAPManagerTest, CataloguePricesAreTheListPricesAndZeroForUnknownIds) {
    // Initialise() is not called here: these prices come from the catalogue and need no store.
    EXPECT_DOUBLE_EQ(manager->GetProductPriceById("c_coin_pack_100"), 99.99);
    EXPECT_DOUBLE_EQ(manager->GetProductPriceById("c_none_1"), 0);
}

}  // namespace

#pragma once

#include "engine/records/Json.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tavimo::Providers {

class DesktopBillingStore;

/// The platform store's in-app billing: it learns the catalogue, sells a product through its own dialog and reports
/// each paid purchase to the listener until the game says the purchase is complete. A purchase that the game leaves
/// pending (or never hears of, because the game was closed) stays unfinished and is reported again at the next
/// initialisation and whenever the same product is bought again. Main thread only; every answer comes on a later
/// frame than the call that caused it.
class IBillingStore {
public:
    using DefaultService = DesktopBillingStore;

    enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };
    DESCRIBE_NESTED_ENUM(ProductType, Consumable, NonConsumable, Subscription)
    enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
    enum class PurchaseFailureReason {
        PurchasingUnavailable,
        ExistingPurchasePending,
        ProductUnavailable,
        SignatureInvalid,
        UserCancelled,
        PaymentDeclined,
        DuplicateTransaction,
        Unknown
    };
    /// What the game answers to a reported purchase.
    enum class ProcessResult { Complete, Pending };

    struct ProductDefinition {
        std::string id;
        ProductType type = ProductType::Consumable;
        /// The list price that the store turns into its own price text.
        double priceInUSD = 0;
        /// The name the store's dialog shows; the id stands in for a product without one.
        std::string title;
    };

    struct Product {
        ProductDefinition definition;
        bool availableToPurchase = true;
        /// The price in the player's currency, formatted by the store.
        std::string localizedPriceString;
        /// The same price as a number, and its ISO currency code.
        double localizedPrice = 0;
        std::string isoCurrencyCode;
        /// The transaction of the purchase being delivered; empty otherwise.
        std::string transactionId;
        /// Owned, for a non-consumable; a purchase not yet completed, for a consumable.
        bool hasReceipt = false;
    };

    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnInitialized() = 0;
        virtual void OnInitializeFailed(InitializationFailureReason reason, std::optional<std::string> message) = 0;
        virtual ProcessResult ProcessPurchase(const Product& product, const std::string& transactionId) = 0;
        virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    };

    virtual ~IBillingStore() = default;

    /// Registers the products and answers through `listener`, which must outlive the store's use of it.
    virtual void Initialize(std::vector<ProductDefinition> products, IListener* listener) = 0;
    /// The product of that id, once initialised; null for one the store does not know.
    virtual const Product* WithId(std::string_view id) const = 0;
    virtual void InitiatePurchase(std::string_view id) = 0;
    /// Finishes a purchase that the listener left pending.
    virtual void ConfirmPendingPurchase(std::string_view id) = 0;

    static std::string_view ReasonName(InitializationFailureReason reason);
    static std::string_view ReasonName(PurchaseFailureReason reason);
};

/// The desktop stand-in: it sells every catalogue product at its list price, written as "$1.99", through a "Test
/// purchase" dialog that the person at the keyboard accepts (the purchase is paid), declines (the payment fails) or
/// closes (cancelled). A paid purchase is written to the preference store before the store reports it, and removed
/// only when the game completes it, so that a game closed in between is told of it again at its next start.
class DesktopBillingStore : public IBillingStore {
public:
    /// The preference key of the unfinished purchases: a JSON list of {"product", "transaction"}.
    static constexpr std::string_view UNFINISHED_KEY = "standin_billing_unfinished";
    static constexpr const char* TITLE = "TEST PURCHASE";
    static constexpr const char* BUY = "Buy";
    static constexpr const char* FAIL = "Fail";
    /// Frames between the person's answer and the store's report, as a store's server round trip takes time.
    static constexpr int PROCESSING_FRAMES = 30;

    void Initialize(std::vector<ProductDefinition> products, IListener* listener) override;
    const Product* WithId(std::string_view id) const override;
    void InitiatePurchase(std::string_view id) override;
    void ConfirmPendingPurchase(std::string_view id) override;

    /// "$1.99" for 1.99: the stand-in's price text.
    static std::string FormatPrice(double priceInUSD);

private:
    struct Unfinished {
        std::string product;
        std::string transaction;
    };

    void Deliver(const std::string& product, const std::string& transaction);
    void Fail(const std::string& product, PurchaseFailureReason reason);
    std::vector<Unfinished> LoadUnfinished() const;
    void StoreUnfinished(const std::vector<Unfinished>& unfinished);
    Product* Find(std::string_view id);

    std::vector<Product> products;
    IListener* listener = nullptr;
    bool initialized = false;
    /// The dialog is up or a purchase is on its way: the store sells one thing at a time.
    bool purchasing = false;
    /// Cut when the store is replaced, so that answers still on their way reach nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Tavimo::Providers

#pragma once

#include "engine/records/Json.h"
#include "engine/signals/Notice.h"
#include "framework/singletons/Singleton.h"
#include "providers/billing/IBillingStore.h"
#include "shop/iap/VProduct.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

/// Every purchase paid with real money goes through here: it initialises the platform store with the catalogue,
/// starts a purchase for a purchasable and hands the delivered product id to the callback that the purchasable left.
/// What a purchase grants is the purchasable's business; the manager keeps no record of purchases.
///
/// Callbacks are kept by product id, so a second purchase of another product never takes the first one's delivery.
/// A delivery is reported to the store as complete only after a callback for its product ran; one that no callback
/// takes (the game was closed while the store worked, say) stays pending in the store, which delivers it again at
/// the next start and when the same product is bought again, and it is granted then, once.
///
/// Lives in the boot scene and survives scene loads; the store's answers come on the main thread.
class IAPManager : public SingletonDontDestroy<IAPManager> {
public:
    using Store = Tavimo::Providers::IBillingStore;
    using OnBuySuccess = std::function<void(const std::string& product)>;

    /// The store became ready; views rebind their prices on it.
    static inline Engine::Notice<> onInitPurchaserSuccessEvent;
    /// A purchase could not start, or the store reported it failed or cancelled.
    static inline Engine::Notice<std::string> onBuyFailedEvent;
    /// At initialisation, with `needRestore`, for each non-consumable the player owns.
    static inline Engine::Notice<std::string> OnRestoreNonConsumable;

    static bool IsInitialized() { return m_StoreController != nullptr; }

    void InitProduct();
    /// The catalogue's list price; 0 for an id it lacks.
    double GetProductPriceById(const std::string& id) const;
    /// The store's price text for views; "" until the store knows the product and sells it.
    std::string GetProductPrice(const std::string& id) const;
    bool CheckRestoreNonConsumable(const std::string& key) const;
    /// `where` names the place of purchase; it is kept with the callback.
    void BuyProductID(const std::string& productId, OnBuySuccess onBuySuccess, const std::string& where);

    /// The store's answers. The store holds a listener for the whole run that passes them on to the manager.
    void OnInitialized();
    void OnInitializeFailed(Store::InitializationFailureReason reason, std::optional<std::string> message);
    Store::ProcessResult ProcessPurchase(const Store::Product& product, const std::string& transactionId);
    void OnPurchaseFailed(const Store::Product& product, Store::PurchaseFailureReason reason);

    /// The place of the last purchase started for `productId`; "" when none.
    std::string Where(const std::string& productId) const;

protected:
    void OnStart() override;

private:
    struct PendingPurchase {
        OnBuySuccess callback;
        std::string where;
    };

    static std::optional<VIAPProductsObject> LoadCatalogue();

    /// Set once the store has initialised; the store itself is `Service<IBillingStore>`.
    static inline Store* m_StoreController = nullptr;
    /// Kept for the run, like the store it belongs to.
    static inline std::map<std::string, PendingPurchase> pending;
    static inline bool initialising = false;

    bool needRestore = false;
    /// Read at start, or at the first price asked before that.
    mutable std::optional<VIAPProductsObject> catalogue;

    DESCRIBE(IAPManager, (), (needRestore))
};

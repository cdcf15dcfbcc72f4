/*
 * Takes a purchase from catalogue to grant. At start the catalogue's products go to the billing
 * store, whose answers come back through the listener below. A buy files its callback and place
 * under the product id and then asks the store to start; the delivery finds the callback by the
 * same id, runs it, saves the player data and only then reports the purchase complete. The store
 * pointer, the pending map and the initialising flag are static and so shared by successive
 * managers, while the catalogue belongs to one instance.
 */
#include "shop/iap/IAPManager.h"

#include "engine/assets/Assets.h"
#include "framework/services/Service.h"
#include "net/data/UserDataManager.h"
#include "platform/Log.h"

#include <fmt/format.h>

using Tavimo::Providers::IBillingStore;

namespace {

/// Outlives every manager, since the store may answer after the manager's scene has gone.
class Listener : public IBillingStore::IListener {
public:
    void OnInitialized() override { IAPManager::Instance().OnInitialized(); }
    void OnInitializeFailed(IBillingStore::InitializationFailureReason reason,
                            std::optional<std::string> message) override {
        IAPManager::Instance().OnInitializeFailed(reason, std::move(message));
    }
    IBillingStore::ProcessResult ProcessPurchase(const IBillingStore::Product& product,
                                                 const std::string& transactionId) override {
        return IAPManager::Instance().ProcessPurchase(product, transactionId);
    }
    void OnPurchaseFailed(const IBillingStore::Product& product, IBillingStore::PurchaseFailureReason reason) override {
        IAPManager::Instance().OnPurchaseFailed(product, reason);
    }
};

// Holds no data of its own: each answer looks up the manager at the moment it comes. The store is
// given the address of this one object.
Listener listener;

}  // namespace

// Reads the asset afresh at each call and keeps nothing; an absent asset gives nullopt, which the
// callers have to handle.
std::optional<VIAPProductsObject> IAPManager::LoadCatalogue() {
    const auto path = Engine::Assets::Find(VIAPProductsObject::ASSET, Engine::Assets::Kind::Data);
    if (!path) {
        return std::nullopt;
    }
    Engine::Json::Reader reader;
    reader.source = path->string();
    return Engine::Json::FromText<VIAPProductsObject>(Engine::Assets::ReadText(*path), reader);
}

void IAPManager::OnStart() {
    // The store pointer is static, so a manager started after the store is ready skips this and
    // only reads its catalogue.
    if (!m_StoreController) {
        InitProduct();
    }
    catalogue = LoadCatalogue();
}

// Does nothing once the store is ready or while its answer is outstanding. After a missing
// catalogue or a failed initialisation the flag is false, so a later call tries again.
void IAPManager::InitProduct() {
    if (m_StoreController || initialising) {
        return;
    }
    const std::optional<VIAPProductsObject> products = LoadCatalogue();
    if (!products) {
        Platform::Log::Error("VIAPProductsObject is null. Check again");
        return;
    }
    std::vector<IBillingStore::ProductDefinition> definitions;
    for (const VProduct& product : products->listProduct) {
        definitions.push_back({product.id, product.type, product.priceInUSD, product.title});
    }
    // Set before the call, because a store that answers from inside `Initialize` clears the flag;
    // set afterwards, it would stay true and block later attempts.
    initialising = true;
    Brackwell::Runtime::Service<IBillingStore>::Impl().Initialize(std::move(definitions), &listener);
}

void IAPManager::OnInitialized() {
    initialising = false;
    Platform::Log::Info("OnInitialized: PASS");
    // Must come before the event: its subscribers rebind views, and `GetProductPrice` gives "" as
    // long as this pointer is null.
    m_StoreController = &Brackwell::Runtime::Service<IBillingStore>::Impl();
    onInitPurchaserSuccessEvent();
    if (!needRestore) {
        return;
    }
    const std::optional<VIAPProductsObject> products = LoadCatalogue();
    if (!products) {
        Platform::Log::Error("VIAPProductsObject is null. Check again");
        return;
    }
    for (const VProduct& product : products->listProduct) {
        if (product.type == IBillingStore::ProductType::NonConsumable && CheckRestoreNonConsumable(product.id)) {
            OnRestoreNonConsumable(product.id);
        }
    }
}

void IAPManager::OnInitializeFailed(IBillingStore::InitializationFailureReason reason,
                                    std::optional<std::string> message) {
    initialising = false;
    Platform::Log::Info("OnInitializeFailed InitializationFailureReason:{}", IBillingStore::ReasonName(reason));
    if (message) {
        Platform::Log::Info("OnInitializeFailed message:{}", *message);
    }
}

bool IAPManager::CheckRestoreNonConsumable(const std::string& key) const {
    const IBillingStore::Product* product = m_StoreController ? m_StoreController->WithId(key) : nullptr;
    return product && product->hasReceipt;
}

// The first catalogue entry with the id wins. While the catalogue could not be read, each call
// tries again, and storing it from a const method is why the member is mutable.
double IAPManager::GetProductPriceById(const std::string& id) const {
    if (!catalogue) {
        catalogue = LoadCatalogue();
    }
    if (catalogue) {
        for (const VProduct& product : catalogue->listProduct) {
            if (product.id == id) {
                return product.priceInUSD;
            }
        }
    }
    return 0;
}

std::string IAPManager::GetProductPrice(const std::string& id) const {
    const IBillingStore::Product* product = m_StoreController ? m_StoreController->WithId(id) : nullptr;
    if (product && product->availableToPurchase) {
        return product->localizedPriceString;
    }
    return "";
}

std::string IAPManager::Where(const std::string& productId) const {
    const auto found = pending.find(productId);
    return found == pending.end() ? "" : found->second.where;
}

void IAPManager::BuyProductID(const std::string& productId, OnBuySuccess onBuySuccess, const std::string& where) {
    // Filed before the checks below, so a handler of `onBuyFailedEvent` can already ask `Where`
    // about this attempt. A second buy of the same id replaces both values: bought from "home" and
    // then from "popup", it keeps only the popup's callback and place.
    pending[productId] = {std::move(onBuySuccess), where};
    if (!m_StoreController) {
        Platform::Log::Info("BuyProductID FAIL. Not initialized.");
        onBuyFailedEvent(productId);
        return;
    }
    const IBillingStore::Product* product = m_StoreController->WithId(productId);
    if (!product || !product->availableToPurchase) {
        Platform::Log::Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        onBuyFailedEvent(productId);
        return;
    }
    Platform::Log::Info("Purchasing product asychronously: '{}'", productId);
    m_StoreController->InitiatePurchase(productId);
}

IBillingStore::ProcessResult IAPManager::ProcessPurchase(const IBillingStore::Product& product,
                                                         const std::string& transactionId) {
    const std::string& id = product.definition.id;
    const auto found = pending.find(id);
    // An entry can hold an empty function, and calling that would throw std::bad_function_call, so
    // it counts as having no callback.
    if (found == pending.end() || !found->second.callback) {
        Platform::Log::Info("ProcessPurchase: '{}' ({}) waits for its purchasable", id, transactionId);
        return IBillingStore::ProcessResult::Pending;
    }
    // Copied first: the grant may start another purchase of the same product, which replaces the entry.
    const OnBuySuccess callback = found->second.callback;
    try {
        callback(id);
    } catch (const std::exception& error) {
        // Nothing may be taken as granted: the store keeps the purchase and delivers it again.
        Platform::Log::Error("ProcessPurchase: granting '{}' failed: {}", id, error.what());
        return IBillingStore::ProcessResult::Pending;
    }
    // The grant is queued for the device; it must be there before the store forgets the purchase, or a game closed
    // in between would lose what was paid for.
    Veltra::Mosswork::UserData::Data::UserDataManager::Instance().Flush();
    return IBillingStore::ProcessResult::Complete;
}

void IAPManager::OnPurchaseFailed(const IBillingStore::Product& product, IBillingStore::PurchaseFailureReason reason) {
    Platform::Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.definition.id,
                        IBillingStore::ReasonName(reason));
    // The pending entry stays, so `Where` still answers inside the event's handlers.
    onBuyFailedEvent(product.definition.id);
}

/*
 * Plays the part of a store: `InitiatePurchase` asks in a dialog, writes the payment to a list in
 * the preferences, and after a wait `Deliver` hands it to the listener. `ConfirmPendingPurchase`
 * takes it off the list; until then a new start or a new request for that product delivers it
 * again. `Initialize` has to come first, since no product is found before its posted step has run.
 * Posted steps and dialog answers carry the `alive` token of their time and do nothing once it is
 * false.
 */
#include "providers/billing/IBillingStore.h"

#include "engine/records/Json.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Workers.h"
#include "providers/dialogs/StandInDialog.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Tavimo::Providers {
namespace {

constexpr std::string_view NEXT_TRANSACTION_KEY = "standin_billing_next_transaction";

/// Runs `action` `frames` frames from now, at the earliest on the next one.
void Later(int frames, std::function<void()> action) {
    // Each pass through the queue uses up one frame, because an action posted while `RunAll`
    // drains waits for the next call: `Later(3, ...)` posts again with 2, then with 1, and runs
    // the action on the third drain. The lambda is `mutable` so that the action can be moved out
    // of it.
    Platform::MainQueue::Post([frames, action = std::move(action)]() mutable {
        if (frames <= 1) {
            action();
        } else {
            Later(frames - 1, std::move(action));
        }
    });
}

}  // namespace

std::string_view IBillingStore::ReasonName(InitializationFailureReason reason) {
    switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
        return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown:
        return "AppNotKnown";
    }
    return "Unknown";
}

std::string_view IBillingStore::ReasonName(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
        return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
        return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
        return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
        return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
        return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown:
        return "Unknown";
    }
    return "Unknown";
}

std::string DesktopBillingStore::FormatPrice(double priceInUSD) {
    // A negative price shows as "$0.00", and 4.989 as "$4.99". With the zero first, `std::max`
    // turns NaN into 0 as well.
    return fmt::format("${:.2f}", std::max(0.0, priceInUSD));
}

void DesktopBillingStore::Initialize(std::vector<ProductDefinition> definitions, IListener* newListener) {
    *alive = false;
    // A new token rather than the old one set back to true: steps posted under an earlier
    // `Initialize` still hold the old one and must find it false.
    alive = std::make_shared<bool>(true);
    listener = newListener;
    products.clear();
    for (ProductDefinition& definition : definitions) {
        Product product;
        product.localizedPriceString = FormatPrice(definition.priceInUSD);
        product.localizedPrice = std::max(0.0, definition.priceInUSD);
        product.isoCurrencyCode = "USD";
        product.definition = std::move(definition);
        products.push_back(std::move(product));
    }
    Later(1, [this, alive = alive] {
        if (!*alive || !listener) {
            return;
        }
        if (products.empty()) {
            listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable, std::nullopt);
            return;
        }
        // Set before the loop, as `Find` returns null while this is false.
        initialized = true;
        for (const Unfinished& unfinished : LoadUnfinished()) {
            if (Product* product = Find(unfinished.product)) {
                product->hasReceipt = true;
            }
        }
        // Receipts are marked by now, so the listener sees them here. The list is read afresh
        // afterwards, since the listener may confirm a purchase during this call.
        listener->OnInitialized();
        // What was paid for but never completed, as a store reports it again at every start.
        for (const Unfinished& unfinished : LoadUnfinished()) {
            Deliver(unfinished.product, unfinished.transaction);
        }
    });
}

// The pointer leads into `products` and is invalid after the next `Initialize`.
const IBillingStore::Product* DesktopBillingStore::WithId(std::string_view id) const {
    if (!initialized) {
        return nullptr;
    }
    for (const Product& product : products) {
        if (product.definition.id == id) {
            return &product;
        }
    }
    return nullptr;
}

DesktopBillingStore::Product* DesktopBillingStore::Find(std::string_view id) {
    return const_cast<Product*>(WithId(id));
}

void DesktopBillingStore::InitiatePurchase(std::string_view id) {
    const std::string product(id);
    if (!Find(product)) {
        Later(1, [this, product, alive = alive] {
            if (*alive) {
                Fail(product, PurchaseFailureReason::ProductUnavailable);
            }
        });
        return;
    }
    // Checked before the unfinished list: during the processing wait the payment is already on
    // that list, and a second request would otherwise deliver it early.
    if (purchasing) {
        Later(1, [this, product, alive = alive] {
            if (*alive) {
                Fail(product, PurchaseFailureReason::ExistingPurchasePending);
            }
        });
        return;
    }
    // A product already paid for and not yet completed is handed over again rather than charged twice.
    for (const Unfinished& unfinished : LoadUnfinished()) {
        if (unfinished.product == product) {
            Later(1, [this, unfinished, alive = alive] {
                if (*alive) {
                    Deliver(unfinished.product, unfinished.transaction);
                }
            });
            return;
        }
    }
    purchasing = true;
    const Product& shown = *Find(product);
    const std::string& name = shown.definition.title.empty() ? product : shown.definition.title;
    StandInDialog::Request request{
        TITLE,
        fmt::format("Buy \"{}\" for {}?\nNo money is taken: this is a test store.", name, shown.localizedPriceString),
        BUY, FAIL};
    StandInDialog::Show(std::move(request), [this, product, alive = alive](StandInDialog::Answer answer) {
        if (!*alive) {
            return;
        }
        if (answer == StandInDialog::Answer::Dismissed) {
            // Cleared before the listener is told, so it can start another purchase from
            // `OnPurchaseFailed`.
            purchasing = false;
            Fail(product, PurchaseFailureReason::UserCancelled);
            return;
        }
        if (answer == StandInDialog::Answer::Declined) {
            purchasing = false;
            Fail(product, PurchaseFailureReason::PaymentDeclined);
            return;
        }
        Platform::Preferences& store = Platform::Preferences::Shared();
        // The first purchase reads 1, becomes `standin-1` and stores 2 for the next.
        const int64_t number = store.GetInt(NEXT_TRANSACTION_KEY, 1);
        store.SetInt(NEXT_TRANSACTION_KEY, number + 1);
        Unfinished paid{product, fmt::format("standin-{}", number)};
        std::vector<Unfinished> unfinished = LoadUnfinished();
        unfinished.push_back(paid);
        // Recorded before the wait: if `Initialize` runs again meanwhile, the step below is
        // dropped, and the new start delivers the payment from this list.
        StoreUnfinished(unfinished);
        if (Product* bought = Find(product)) {
            bought->hasReceipt = true;
        }
        Later(PROCESSING_FRAMES, [this, paid, alive] {
            if (*alive) {
                purchasing = false;
                Deliver(paid.product, paid.transaction);
            }
        });
    });
}

void DesktopBillingStore::Deliver(const std::string& productId, const std::string& transaction) {
    const Product* product = WithId(productId);
    if (!product || !listener) {
        return;
    }
    // Taken as a copy: the listener may ask the store anything while it handles the purchase.
    Product reported = *product;
    reported.transactionId = transaction;
    // Any other result leaves the payment on the list until the listener calls
    // `ConfirmPendingPurchase` itself.
    if (listener->ProcessPurchase(reported, transaction) == ProcessResult::Complete) {
        ConfirmPendingPurchase(productId);
    }
}

void DesktopBillingStore::ConfirmPendingPurchase(std::string_view id) {
    std::vector<Unfinished> unfinished = LoadUnfinished();
    const auto found = std::find_if(unfinished.begin(), unfinished.end(),
                                    [&](const Unfinished& entry) { return entry.product == id; });
    // Reached when the purchase was confirmed already, as when the listener confirms it inside
    // `ProcessPurchase` and then returns Complete.
    if (found == unfinished.end()) {
        return;
    }
    unfinished.erase(found);
    StoreUnfinished(unfinished);
    // Looks at the list after the removal: a consumable with two payments recorded keeps its
    // receipt at the first confirmation and loses it at the second.
    if (Product* product = Find(id)) {
        // A non-consumable stays owned; a consumable may be bought again.
        product->hasReceipt = product->definition.type != ProductType::Consumable ||
                              std::any_of(unfinished.begin(), unfinished.end(),
                                          [&](const Unfinished& entry) { return entry.product == id; });
    }
}

void DesktopBillingStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
    if (!listener) {
        return;
    }
    Product product;
    if (const Product* known = WithId(productId)) {
        product = *known;
    } else {
        // An id outside the catalogue, or one asked for before the start has finished, is reported
        // as a bare product that carries the id alone.
        product.definition.id = productId;
        product.availableToPurchase = false;
    }
    listener->OnPurchaseFailed(product, reason);
}

std::vector<DesktopBillingStore::Unfinished> DesktopBillingStore::LoadUnfinished() const {
    std::vector<Unfinished> unfinished;
    const std::string text = Platform::Preferences::Shared().GetString(UNFINISHED_KEY, "[]");
    try {
        const Engine::Json::value json = Engine::Json::Parse(text, UNFINISHED_KEY);
        for (const Engine::Json::value& entry : json.as_array()) {
            const auto& object = entry.as_object();
            unfinished.push_back(
                {std::string(object.at("product").as_string()), std::string(object.at("transaction").as_string())});
        }
    } catch (const std::exception& error) {
        // Entries read before the bad one are still returned, and the error does not reach the
        // caller.
        Platform::Log::Error("the stand-in store's unfinished purchases cannot be read: {}", error.what());
    }
    return unfinished;
}

// Replaces the whole list, so a caller loads, changes and stores it in one go. The two member
// names are the ones `LoadUnfinished` looks up.
void DesktopBillingStore::StoreUnfinished(const std::vector<Unfinished>& unfinished) {
    boost::json::array list;
    for (const Unfinished& entry : unfinished) {
        list.push_back(boost::json::object{{"product", entry.product}, {"transaction", entry.transaction}});
    }
    Platform::Preferences::Shared().SetString(UNFINISHED_KEY, Engine::Json::Serialize(list));
}

}  // namespace Tavimo::Providers

#include "shop/iap/UIPurchasable.h"

namespace Tavimo::Runtime {

void ButtonPurchase::OnCreate() {
    if (!uiPurchasable) {
        uiPurchasable = GetObject().GetComponentInParent<UIPurchasable>();
    }
}

void ButtonPurchase::OnClick() {
    // A view switches its button off, as a timed offer does once its window has passed.
    if (!uiPurchasable || !Enabled()) {
        return;
    }
    // Held for the call: a purchase that completes at once may rebind the view to something else.
    const std::shared_ptr<IPurchasable> purchasable = uiPurchasable->Purchasable();
    if (purchasable && purchasable->Available()) {
        purchasable->OnPurchase();
    }
}

bool IapUtility::IsValidPrice(const std::string& price, std::string& outPrice) {
    outPrice = price;
    return !price.empty();
}

}  // namespace Tavimo::Runtime

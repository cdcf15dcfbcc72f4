#include "shop/iap/UIPurchasable.h"

namespace Tavimo::Runtime {

void ButtonPurchase::OnClick() {
    if (!uiPurchasable) {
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

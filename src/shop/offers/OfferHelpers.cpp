/*
 * Binds one offer to the view beside it at creation, and reads a price tier from the digits that
 * end a product id.
 */
#include "shop/offers/OfferHelpers.h"

#include "shop/iap/Adapter.h"

#include <cctype>
#include <charconv>

namespace Tavimo::Runtime::Iap {

void BindingPurchasableData::OnCreate() {
    uiPurchasable = GetComponent<UIPurchasable>();
    if (uiPurchasable && purchasable) {
        Adapter::Bind(purchasable, *uiPurchasable);
    }
}

int IAPTestPriceUtility::IAPKeyToDollarPrice(std::string_view iapKey) {
    size_t start = iapKey.size();
    while (start > 0 && std::isdigit(static_cast<unsigned char>(iapKey[start - 1]))) {
        --start;
    }
    int value = 0;
    // An id without trailing digits leaves an empty range, which from_chars rejects, and a number
    // too large for int is rejected too; both give 0.
    const auto [end, error] = std::from_chars(iapKey.data() + start, iapKey.data() + iapKey.size(), value);
    return error == std::errc() ? value : 0;
}

std::string IAPTestPriceUtility::GetPrice(std::string_view iapKey, std::string_view suffix) {
    return std::to_string(IAPKeyToDollarPrice(iapKey) - 1) + std::string(suffix);
}

}  // namespace Tavimo::Runtime::Iap

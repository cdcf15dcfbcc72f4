/*
 * Binds coin packs to their views when enabled and again on the store's ready event, listening
 * only while enabled.
 */
#include "shop/booster/UIBoosterCoinPacks.h"

#include "shop/iap/Adapter.h"
#include "shop/iap/IAPManager.h"
#include "shop/packs/StorePacks.h"

namespace Tavimo::Runtime::Iap::Booster {

void UIBoosterCoinPacks::OnEnable() {
    BindPacks();
    storeReady = IAPManager::onInitPurchaserSuccessEvent.Subscribe(*this, [this] { OnInitialize(); });
}

void UIBoosterCoinPacks::OnDisable() {
    storeReady.Unsubscribe();
}

void UIBoosterCoinPacks::BindPacks() {
    Adapter::BindEach(listPacks, listUIPacks);
    // Stops at the shorter list and skips empty entries: three packs with two views name only the
    // first two.
    for (size_t i = 0; i < listPacks.size() && i < listUIPacks.size(); ++i) {
        if (listPacks[i] && listUIPacks[i]) {
            NameAfterProduct(*listUIPacks[i], *listPacks[i]);
        }
    }
}

}  // namespace Tavimo::Runtime::Iap::Booster

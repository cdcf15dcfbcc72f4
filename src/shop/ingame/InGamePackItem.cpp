/*
 * Fills an item's view with its offer when the item is enabled, and answers a tap by buying at
 * once, opening a popup for the offer or opening the shop. The two offer items ask `Available()`
 * again on the tap, since an offer can go off sale while its item is on screen.
 */
#include "shop/ingame/InGamePackItem.h"

#include "engine/scene/Object.h"
#include "framework/popups/PopUp.h"
#include "shop/iap/Adapter.h"
#include "shop/iap/UIPackElement.h"
#include "shop/ui/UIShop.h"

#include <typeinfo>

namespace Tavimo::Runtime::Iap::InGame {

using Brackwell::Runtime::PopUp;

void InGamePackItem::OnEnable() {
    const std::shared_ptr<IPurchasable> shown = Shown();
    UIPurchasable* view = GetObject().GetComponent<UIPurchasable>();
    if (!shown || !view) {
        return;
    }
    // `typeid` on a reference to a polymorphic object names its actual class, so the adapter is
    // looked up for the concrete offer and view, not for their bases.
    const IPurchasable& offer = *shown;
    if (Adapter::Has(typeid(offer), typeid(*view))) {
        Adapter::Bind(shown, *view);
    }
}

void BuyImmediatePack::OnPointerClick(const Engine::UI::PointerData&) {
    if (Available()) {
        purchasable->OnPurchase();
    }
}

void PurchasablePack::OnPointerClick(const Engine::UI::PointerData&) {
    if (!Available()) {
        return;
    }
    auto* popup = PopUp::Get<UIPackElement>(popupPath, true);
    if (!popup) {
        return;
    }
    // Bound before it is shown, so the popup opens with this offer already in it.
    popup->BindData(purchasable);
    PopUp::Show(popup->GetGameObject());
}

void ShopLinkPack::OnPointerClick(const Engine::UI::PointerData&) {
    if (auto* shop = PopUp::Get<UIShop>(UIShop::PATH, false)) {
        PopUp::Show(shop->GetObject());
    }
}

}  // namespace Tavimo::Runtime::Iap::InGame

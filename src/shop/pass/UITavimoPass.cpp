/*
 * Connects the pass to its sale view and its shop element. The bind functions, registered as
 * adapters, copy the pass's expiry and price into a view, and the sale view gives back the frame
 * that the purchase unlocks. The shop element's button opens the sale popup with the same
 * purchasable.
 */
#include "shop/pass/UITavimoPass.h"

#include "engine/records/Types.h"
#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "engine/ui/Label.h"
#include "framework/popups/PopUp.h"
#include "shop/iap/Adapter.h"
#include "shop/iap/IAPManager.h"
#include "shop/pass/TavimoPass.h"
#include "shop/pass/TavimoPassManager.h"
#include "shop/ui/ElementShopManager.h"

namespace Tavimo::Runtime {
namespace {

using Iap::TavimoPass;

void BindSaleView(UITavimoPass& view, TavimoPass& pass) {
    view.SetExpireTime(pass.ExpireTime());
    view.SetupPack();
    // The view must have been enabled by now, since OnEnable is where the theme's frame replaces
    // the default.
    pass.frameUnlockId = view.FrameUnlockId();
    std::string price;
    // Without a valid price the label keeps the text it has.
    if (IapUtility::IsValidPrice(IAPManager::Instance().GetProductPrice(TavimoPass::PRODUCT_ID), price) && view.price) {
        view.price->SetText(price);
    }
}

void BindShopElement(TavimoPassShopElement& view, TavimoPass& pass) {
    view.SetExpireTime(pass.ExpireTime());
    view.SetupPack();
}

}  // namespace

void UITavimoPass::OnEnable() {
    // If no entry names the active theme, the frame set on the view stays.
    if (const auto frame = UI::ProfilePresent::ThemeFrame(frameThemeDatas, Iap::CurrentPassTheme())) {
        frameUnlockId = *frame;
    }
}

void UITavimoPass::BlockPack() {
    UILimitTimePurchasable::BlockPack();
    Iap::TavimoPassManager::Instance().FetchData();
}

void TavimoPassShopElement::OnCreate() {
    UILimitTimePurchasable::OnCreate();
    if (buttonPopUp) {
        // The click signal is shared by the buttons, so the handler compares the sender with its
        // own button.
        Engine::UI::Button::Clicked.Subscribe(*this, [this](Engine::UI::Button& clicked) {
            if (&clicked == buttonPopUp.Get()) {
                OpenPopUp();
            }
        });
    }
}

void TavimoPassShopElement::BlockPack() {
    UILimitTimePurchasable::BlockPack();
    Iap::TavimoPassManager::Instance().FetchData();
}

void TavimoPassShopElement::OpenPopUp() {
    // A click before binding, or once the pass is no longer available, does nothing.
    if (!Purchasable() || !Purchasable()->Available()) {
        return;
    }
    if (auto* popup = Brackwell::Runtime::PopUp::GetDefault<TavimoPassActivePopUp>(true)) {
        // Bound before it is shown, so that it does not open with the data of an earlier binding.
        popup->BindData(Purchasable());
        Brackwell::Runtime::PopUp::Show(popup->GetObject());
    }
}

void RegisterPassSale() {
    using Engine::Types;
    Types::Component<UITavimoPass>("UITavimoPass");
    Types::Component<TavimoPassActivePopUp>("TavimoPassActivePopUp");
    Types::Component<TavimoPassShopElement>("TavimoPassShopElement");
    Adapter::Add<TavimoPass, UITavimoPass>(&BindSaleView);
    Adapter::Add<TavimoPass, TavimoPassShopElement>(&BindShopElement);
    ElementShopManager::Register<TavimoPass>("TavimoPassElement");
}

}  // namespace Tavimo::Runtime

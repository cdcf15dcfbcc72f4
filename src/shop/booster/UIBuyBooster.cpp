/*
 * Fills the booster popup and its offer views. `Set` stores the offers and binds them through the
 * adapter registry, where the functions registered at the end of the code match each kind of offer
 * with its view. The store's ready event binds the same offers again, so that prices unknown at
 * first can be filled in. Disabling the popup ends the subscription and releases the offers, so
 * `Set` is needed before each showing.
 */
#include "shop/booster/UIBuyBooster.h"

#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "framework/popups/PopUp.h"
#include "rewards/gifts/CoinGift.h"
#include "shop/iap/IAPManager.h"
#include "shop/iap/IBuyPackSignal.h"

namespace Tavimo::Runtime {

void UIBoosterPurchase::Set(const Reward::PowerUpGift& gift) {
    // Refresh is the last case and so also takes a gift of none of the three tested classes. An
    // empty sprite name leaves the picture unchanged.
    const std::string& sprite = dynamic_cast<const Reward::HammerGift*>(&gift) ? hammer
                                : dynamic_cast<const Reward::SwapGift*>(&gift) ? swap
                                : dynamic_cast<const Reward::UndoGift*>(&gift) ? undo
                                                                               : refresh;
    if (image && !sprite.empty()) {
        image->SetSprite(sprite);
    }
    if (value) {
        value->SetText("x" + gift.ToText());
    }
}

void UIBoosterExpandPurchase::Set(const std::string& price) {
    if (label) {
        label->SetText(price);
    }
}

namespace {

void BindBoosterAds(UIBoosterPurchase& uiElement, BoosterAds& element) {
    if (element.Gift()) {
        uiElement.Set(*element.Gift());
    }
}

void BindBoosterCoin(UIBoosterExpandPurchase& uiElement, BoosterCoin& element) {
    if (element.Gift()) {
        uiElement.Set(*element.Gift());
    }
    // The price goes through `CoinGift` only to get its text; no coins are given.
    uiElement.Set(CoinGift(element.Price()).ToText());
}

void BindBoosterIap(UIBoosterExpandPurchase& uiElement, BoosterIap& element) {
    if (element.Gift()) {
        uiElement.Set(*element.Gift());
    }
    std::string price;
    // Without a valid store price the label keeps the text it had, until a later bind finds one.
    if (IapUtility::IsValidPrice(IAPManager::Instance().GetProductPrice(element.ProductId()), price)) {
        uiElement.Set(price);
    }
}

}  // namespace

void UIBuyBooster::Set(Mode mode, std::vector<std::shared_ptr<IPurchasable>> offers) {
    purchasable = std::move(offers);
    const std::pair<Mode, Engine::Ref<Engine::Object>*> objects[] = {
        {Mode::Hammer, &Hammer}, {Mode::Refresh, &Refresh}, {Mode::Swap, &Swap}, {Mode::Undo, &Undo}};
    // Every object is switched, not just the chosen one, so art left on by an earlier mode is
    // turned off.
    for (const auto& [each, object] : objects) {
        if (*object) {
            (*object)->SetActive(each == mode);
        }
    }
    Bind();
}

void UIBuyBooster::Bind() {
    Adapter::BindEach(purchasable, uiPurchasable);
}

void UIBuyBooster::OnEnable() {
    storeReady = IAPManager::onInitPurchaserSuccessEvent.Subscribe(*this, [this] { Bind(); });
}

void UIBuyBooster::OnDisable() {
    storeReady.Unsubscribe();
    purchasable.clear();
}

namespace Iap::Booster {

void UIBuyBoosterNew::OnEnable() {
    // The base subscribes to the store first; `OnDisable` undoes the two in reverse order.
    UIBuyBooster::OnEnable();
    bought = Engine::Signals::Subscribe<IBuyPackSignal>(*this, [this](const IBuyPackSignal&) {
        if (GetObject().ActiveInHierarchy()) {
            Brackwell::Runtime::PopUp::Hide(GetObject());
        }
    });
}

void UIBuyBoosterNew::OnDisable() {
    bought.Unsubscribe();
    UIBuyBooster::OnDisable();
}

}  // namespace Iap::Booster

void RegisterBoosterAdapters() {
    Adapter::Add<BoosterAds, UIBoosterPurchase>(BindBoosterAds);
    Adapter::Add<BoosterCoin, UIBoosterExpandPurchase>(BindBoosterCoin);
    Adapter::Add<BoosterIap, UIBoosterExpandPurchase>(BindBoosterIap);
}

}  // namespace Tavimo::Runtime

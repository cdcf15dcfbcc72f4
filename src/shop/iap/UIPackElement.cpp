/*
 * Keeps a popup in step with the pack it shows and runs a registered close action once. While
 * enabled it rebinds after a purchase and when the store becomes ready; `closing` decides whether
 * `OnDisable` or the end of the hide started by `Close` runs the action.
 */
#include "shop/iap/UIPackElement.h"

#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "framework/popups/PopUp.h"
#include "shop/iap/Adapter.h"
#include "shop/iap/IAPManager.h"
#include "shop/iap/IBuyPackSignal.h"

namespace Tavimo::Runtime {

Engine::Transform& UIPackElement::Transform() {
    return GetTransform();
}

void UIPackElement::BindData(std::shared_ptr<IPurchasable> newPurchasable) {
    if (!newPurchasable || !uiPurchasable) {
        return;
    }
    purchasable = std::move(newPurchasable);
    Adapter::Bind(purchasable, *uiPurchasable);
}

void UIPackElement::OnEnable() {
    closing = false;
    subscriptions.push_back(
        Engine::Signals::Subscribe<IBuyPackSignal>(*this, [this](const IBuyPackSignal&) { OnBuyPack(); }));
    subscriptions.push_back(IAPManager::onInitPurchaserSuccessEvent.Subscribe(*this, [this] {
        if (purchasable) {
            BindData(purchasable);
        }
    }));
}

void UIPackElement::OnDisable() {
    for (Engine::Subscription& subscription : subscriptions) {
        subscription.Unsubscribe();
    }
    subscriptions.clear();
    // Hidden some other way than by `Close` (another popup's hide, a kit button): whoever waits still hears of it.
    if (!closing && OnClose) {
        // Taken out and cleared before the call, so that the action may register the next one.
        std::function<void()> action = std::move(OnClose);
        OnClose = nullptr;
        action();
    }
}

// The signal names no pack, so another pack's purchase comes here too and just refreshes this one.
void UIPackElement::OnBuyPack() {
    if (purchasable && purchasable->Available()) {
        BindData(purchasable);
    } else {
        Brackwell::Runtime::PopUp::Hide(GetObject());
    }
}

void UIPackElement::Close() {
    if (closing) {
        return;
    }
    // Tells `OnDisable` to leave the action to the completion handler below; a second `Close`
    // meanwhile does nothing.
    closing = true;
    Engine::Ref<UIPackElement> self(this);
    Brackwell::Runtime::PopUp::Hide(GetObject()).OnComplete([self] {
        if (!self) {
            return;
        }
        self->closing = false;
        if (std::function<void()> action = std::move(self->OnClose)) {
            self->OnClose = nullptr;
            action();
        }
    });
}

}  // namespace Tavimo::Runtime

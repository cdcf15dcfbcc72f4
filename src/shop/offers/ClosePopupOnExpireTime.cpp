/*
 * Holds an expiry callback on the countdown only while the component is enabled, then closes
 * through the pack element on the same object or, without one, hides the object.
 */
#include "shop/offers/ClosePopupOnExpireTime.h"

#include "engine/scene/Object.h"
#include "framework/popups/PopUp.h"
#include "shop/iap/UIPackElement.h"

void ClosePopupOnExpireTime::OnEnable() {
    if (countdown) {
        countdown->RegistryExpireTime(*this, [this] { ClosePopup(); });
    }
}

void ClosePopupOnExpireTime::OnDisable() {
    if (countdown) {
        countdown->UnRegistryExpireTime(*this);
    }
}

void ClosePopupOnExpireTime::ClosePopup() {
    if (auto* pack = GetComponent<Tavimo::Runtime::UIPackElement>()) {
        pack->Close();
        return;
    }
    Brackwell::Runtime::PopUp::Hide(GetObject());
}

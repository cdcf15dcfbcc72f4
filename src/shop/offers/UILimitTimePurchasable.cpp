/*
 * Base for views of timed offers: it greys the view when the countdown ends or when the offer is
 * found unavailable. Binders call SetExpireTime and then SetupPack, while the expiry callback
 * stays registered from creation to destruction.
 */
#include "shop/offers/UILimitTimePurchasable.h"

#include "rewards/time/TargetTimes.h"

#include <memory>

namespace Tavimo::Runtime::Iap {

void UILimitTimePurchasable::OnCreate() {
    if (monoCountdown) {
        monoCountdown->SetHasLoop(false);
        // Through the virtual slot, so that a subclass's greying runs.
        monoCountdown->RegistryExpireTime(*this, [this] { BlockPack(); });
    }
}

void UILimitTimePurchasable::OnDestroy() {
    if (monoCountdown) {
        monoCountdown->UnRegistryExpireTime(*this);
    }
}

void UILimitTimePurchasable::SetExpireTime(const Platform::DateTime& expireTime) {
    if (monoCountdown) {
        monoCountdown->SetupTargetTime(std::make_shared<TimeUtility::CustomTargetTime>(expireTime));
    }
}

void UILimitTimePurchasable::SetupPack() {
    // A view with no offer bound is greyed as well.
    if (Purchasable() && Purchasable()->Available()) {
        UnBlockPack();
    } else {
        BlockPack();
    }
}

void UILimitTimePurchasable::BlockPack() {
    // Repeated calls, say from SetupPack and then the countdown, apply the effect only once.
    if (packIsBlock) {
        return;
    }
    packIsBlock = true;
    if (uiEffectManager) {
        uiEffectManager->Set(true);
    }
}

void UILimitTimePurchasable::UnBlockPack() {
    // Runs unconditionally, so the effect is cleared even if the view was not blocked.
    packIsBlock = false;
    if (uiEffectManager) {
        uiEffectManager->Set(false);
    }
}

}  // namespace Tavimo::Runtime::Iap

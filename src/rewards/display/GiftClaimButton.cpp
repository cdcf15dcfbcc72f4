/*
 * Claims the held gift on each tap, or does nothing without one.
 */
#include "rewards/display/GiftClaimButton.h"

#include "engine/scene/Object.h"
#include "rewards/presenters/IPresenter.h"

void GiftClaimButton::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    OnButtonClick();
}

void GiftClaimButton::OnButtonClick() {
    if (auto gift = GiftValue()) {
        gift->ClaimGift(adWhere);
    }
}

void GiftClaimButtonPresenter::OnCreate() {
    if (!presenter || !giftValue) {
        return;
    }
    for (size_t i = 0; i < presenter->ComponentCount(); ++i) {
        if (auto* view = dynamic_cast<IPresenter*>(&presenter->ComponentAt(i))) {
            // Only the first presenter found gets the text, once; a later SetGiftValue leaves it
            // as it is.
            view->SetText(giftValue->ToText());
            return;
        }
    }
}

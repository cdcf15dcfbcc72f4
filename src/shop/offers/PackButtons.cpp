#include "shop/offers/PackButtons.h"

#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "framework/popups/PopUp.h"
#include "rewards/time/TargetTimes.h"
#include "shop/iap/IBuyPackSignal.h"
#include "shop/offers/IExpireTime.h"

using Brackwell::Runtime::PopUp;

bool ButtonPack::Available() const {
    return purchasable && purchasable->Available();
}

void ButtonPack::CheckAvailable(std::function<void()> onAvailable, std::function<void()> onUnavailable) {
    const std::function<void()>& chosen = Available() ? onAvailable : onUnavailable;
    if (chosen) {
        chosen();
    }
}

void ButtonPack::OnClick() {
    if (!Available()) {
        return;
    }
    auto* popup = PopUp::Get<Tavimo::Runtime::UIPackElement>(type, true);
    if (!popup) {
        return;
    }
    popup->BindData(purchasable);
    PopUp::Show(popup->GetGameObject());
}

void ButtonPack::OnEnable() {
    bought = Engine::Signals::Subscribe<Tavimo::Runtime::IBuyPackSignal>(
        *this, [this](const Tavimo::Runtime::IBuyPackSignal&) { GetObject().SetActive(Available()); });
    GetObject().SetActive(Available());
}

void ButtonPack::OnDisable() {
    bought.Unsubscribe();
}

namespace Tavimo::Runtime::Iap {

void ExpireTimeInPackButton::OnEnable() {
    if (!monoCountdown || !buttonPack) {
        return;
    }
    monoCountdown->SetHasLoop(false);
    const auto* timed = dynamic_cast<const GreetingPack::IExpireTime*>(buttonPack->Purchasable().get());
    if (timed && buttonPack->Available()) {
        monoCountdown->SetupTargetTime(std::make_shared<TimeUtility::CustomTargetTime>(timed->ExpireTime()));
        monoCountdown->RegistryExpireTime(*this, [this] { OnExpireTime(); });
    }
}

void ExpireTimeInPackButton::OnDisable() {
    if (monoCountdown) {
        monoCountdown->UnRegistryExpireTime(*this);
    }
}

void ExpireTimeInPackButton::OnExpireTime() {
    if (buttonPack) {
        buttonPack->GetObject().SetActive(false);
    }
}

}  // namespace Tavimo::Runtime::Iap

/*
 * Drives the offer icons and the full-screen no-ads popup. An icon's visibility follows its
 * virtual Available(), asked again on enabling and on each purchase signal, and a click asks it
 * once more before it fetches, binds and shows the popup. For timed offers a companion component
 * hides the icon when the countdown ends. The no-ads icon replaces the availability rule and may
 * skip the popup, which itself switches board input off while it is enabled.
 */
#include "shop/offers/PackButtons.h"

#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "framework/popups/PopUp.h"
#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "net/data/Database.h"
#include "rewards/time/TargetTimes.h"
#include "session/hud/CanvasInGame.h"
#include "shop/banner/BannerCover.h"
#include "shop/iap/IBuyPackSignal.h"
#include "shop/offers/IExpireTime.h"

using Brackwell::Runtime::PopUp;

bool ButtonPack::Available() const {
    // An icon with no offer set counts as unavailable, so it hides and ignores clicks.
    return purchasable && purchasable->Available();
}

void ButtonPack::CheckAvailable(std::function<void()> onAvailable, std::function<void()> onUnavailable) {
    // Both choices are parameters of the same type, so the reference binds to one without a copy.
    // Either callback may be empty.
    const std::function<void()>& chosen = Available() ? onAvailable : onUnavailable;
    if (chosen) {
        chosen();
    }
}

void ButtonPack::OnClick() {
    // The offer may have run out since the icon was last checked.
    if (!Available()) {
        return;
    }
    auto* popup = PopUp::Get<Tavimo::Runtime::UIPackElement>(type, true);
    if (!popup) {
        return;
    }
    // Data is bound before the popup is shown, so that it does not appear without its offer.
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
    // The cast gives null for a missing offer as well as for one without an expiry time; neither
    // starts a countdown.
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
        // Hides the button's object, which need not be the one this component sits on.
        buttonPack->GetObject().SetActive(false);
    }
}

}  // namespace Tavimo::Runtime::Iap

// Asking has a side effect: each call also switches the banner cover to match the ads state, so
// the icon's routine checks keep the cover in step. The offer itself is not consulted.
bool NoAdsButton::Available() const {
    const bool adsOn = !Tavimo::Runtime::Database::NoAds();
    if (auto* cover = Tavimo::Runtime::BannerCover::Instance()) {
        cover->GetObject().SetActive(adsOn);
    }
    return adsOn;
}

void NoAdsButton::OnClick() {
    // The offer is tested here because this class's Available() does not look at it, and
    // OnPurchase below is called through it.
    if (!purchasable || !Available()) {
        return;
    }
    using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;
    if (!VeltraConfig::Instance<FullscreenPopupConfig>()->showNoAdsFullscreenPopup) {
        purchasable->OnPurchase();
        return;
    }
    ButtonPack::OnClick();
}

namespace Tavimo::Runtime::Iap::NoAds::NoAdsFullScreen {

void NoAdsFullscreenPopup::OnCreate() {
    if (lblClose) {
        lblClose->SetText("NO, THANKS");
    }
}

void NoAdsFullscreenPopup::OnEnable() {
    // The base is enabled first and disabled last, so this class's own setup lies inside the
    // base's.
    UIPackElement::OnEnable();
    ShowBoardInput(false);
    // Reacts to any pack's purchase signal while the popup is enabled; the signal's content is not
    // read.
    boughtHere = Engine::Signals::Subscribe<IBuyPackSignal>(*this, [this](const IBuyPackSignal&) {
        if (lblClose) {
            lblClose->SetText("TAP TO CLOSE");
        }
    });
}

void NoAdsFullscreenPopup::OnDisable() {
    boughtHere.Unsubscribe();
    ShowBoardInput(true);
    UIPackElement::OnDisable();
}

void NoAdsFullscreenPopup::ShowBoardInput(bool shown) {
    // Without an in-game canvas or its input object there is nothing to switch, so the popup also
    // works outside a level.
    if (auto* canvas = CanvasInGame::Instance(); canvas && canvas->InputInGame()) {
        canvas->InputInGame()->SetActive(shown);
    }
}

}  // namespace Tavimo::Runtime::Iap::NoAds::NoAdsFullScreen

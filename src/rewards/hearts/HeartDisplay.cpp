/*
 * Draws the lives in their views and handles the taps that refill them. A redraw runs from
 * `OnRefresh` through the service's `RefreshData` to `OnRefreshVisual`, which picks the state and
 * calls the `Show` hooks of the derived view. The derived `OnRefresh` hides the parts of the
 * previous state before it calls the base, so the hooks only need to switch parts on. The refill
 * buttons change the service and then call `OnUpdateData`, which comes back to the registered
 * views as a redraw.
 */
#include "rewards/hearts/HeartDisplay.h"

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "framework/services/ads/AdServices.h"
#include "net/data/Database.h"
#include "rewards/coins/ICoinManager.h"
#include "rewards/freelives/FreeLives.h"
#include "rewards/hearts/IHeartSystem.h"
#include "rewards/time/MonoCountdown.h"
#include "shop/ads/AdNotify.h"
#include "shop/ui/UIShop.h"

#include <string>

namespace HeartSystem {
namespace {

IHeartSystem& Hearts() {
    return Brackwell::Runtime::Service<IHeartSystem>::Impl();
}

// An unset part is skipped, so a view may leave parts out. An `Object` is switched directly, any
// other component through the object that holds it.
template <class T>
void SetShown(const Engine::Ref<T>& part, bool shown) {
    if (!part) {
        return;
    }
    if constexpr (std::is_same_v<T, Engine::Object>) {
        part->SetActive(shown);
    } else {
        part->GetObject().SetActive(shown);
    }
}

}  // namespace

void HeartDisplay::OnStart() {
    // The callback holds a bare `this`, which is why `OnDestroy` unregisters it.
    Hearts().RegistryUpdateData(*this, [this] { OnRefresh(); });
    // Lives that a gift brings reach the display with its flight; a record replaced as a whole has no flight.
    Tavimo::Runtime::Database::OnChanged.Subscribe(*this, [this](Tavimo::Runtime::Database::Group group) {
        if (group == Tavimo::Runtime::Database::Group::Record) {
            OnRefresh();
        }
    });
}

void HeartDisplay::OnDestroy() {
    Hearts().UnRegistryUpdateData(*this);
    Tavimo::Runtime::Database::OnChanged.Unsubscribe(*this);
}

void HeartDisplay::Watch(TimeUtility::MonoCountdown* countdown) {
    if (countdown) {
        countdown->SetHasLoop(false);
        countdown->RegistryExpireTime(*this, [this] { OnRefresh(); });
    }
}

void HeartDisplay::OnRefresh() {
    if (!ActiveAndEnabled()) {
        return;
    }
    bool isInfHeart = false;
    Hearts().RefreshData(isInfHeart);
    OnRefreshVisual(isInfHeart);
}

// Picks the state again without crediting the lives that are due, unlike `OnRefresh`.
void HeartDisplay::OnRefreshVisual() {
    OnRefreshVisual(Hearts().IsInfHeart());
}

void HeartDisplay::OnRefreshVisual(bool isInfEnergy) {
    // Infinite lives are tested first: opening a window also fills the lives, so the full state
    // would otherwise hide it.
    if (isInfEnergy) {
        ShowInfHeart();
    } else if (Hearts().IsMaxHeart()) {
        ShowMaxHeart();
    } else {
        ShowHeartCount();
        ShowRecoveryHeart();
    }
}

void HeartBar::OnStart() {
    Watch(recoveryCountdown.Get());
    Watch(infEnergyCountdown.Get());
    HeartDisplay::OnStart();
}

void HeartBar::OnRefresh() {
    // The base makes the same check, but only after the parts are hidden; without this one a
    // disabled bar would be blanked and not redrawn.
    if (!ActiveAndEnabled()) {
        return;
    }
    SetShown(recoveryCountdown, false);
    SetShown(infEnergyCountdown, false);
    SetShown(infObject, false);
    SetShown(fullObject, false);
    SetShown(countObject, false);
    HeartDisplay::OnRefresh();
}

void HeartBar::ShowInfHeart() {
    SetShown(infObject, true);
    SetShown(infEnergyCountdown, true);
}

void HeartBar::ShowHeartCount() {
    SetShown(countObject, true);
    if (countHeartText) {
        countHeartText->SetText(std::to_string(Hearts().HeartCount()));
    }
}

void HeartBar::ShowMaxHeart() {
    SetShown(fullObject, true);
}

void HeartBar::ShowRecoveryHeart() {
    SetShown(recoveryCountdown, true);
}

void HeartInfoPopup::OnStart() {
    Watch(recoveryCountdown.Get());
    HeartDisplay::OnStart();
}

void HeartInfoPopup::OnRefresh() {
    if (!ActiveAndEnabled()) {
        return;
    }
    SetShown(recoveryCountdown, false);
    HeartDisplay::OnRefresh();
}

// A flag left set would keep `HideSelf` from starting a close the next time the popup is open.
void HeartInfoPopup::OnDisable() {
    hiding = false;
}

// Lives that are no longer full call off a pending close, as `HideAfterShow` looks at the flag
// again after its waits.
void HeartInfoPopup::ShowHeartCount() {
    hiding = false;
    WriteHeartCount();
}

void HeartInfoPopup::WriteHeartCount() {
    if (heartCount) {
        heartCount->SetText(std::to_string(Hearts().HeartCount()));
    }
}

void HeartInfoPopup::ShowRecoveryHeart() {
    SetShown(recoveryCountdown, true);
}

void HeartInfoPopup::HideSelf() {
    // Opened on full lives, the popup is seen for its show transition before it closes: with the real count.
    WriteHeartCount();
    // Each redraw on full lives comes here; while a close is pending, no second routine is
    // started.
    if (!hiding) {
        hiding = true;
        StartRoutine(HideAfterShow());
    }
}

// Waits one frame, then until the popups' block count is down to zero. The lives may have changed
// or the popup may have gone in the meantime, so both are checked again before hiding.
Engine::Routine HeartInfoPopup::HideAfterShow() {
    co_await Engine::NextFrame();
    co_await Engine::While([] { return Brackwell::Runtime::PopUp::BlockCount() > 0; });
    if (hiding && GetObject().ActiveInHierarchy()) {
        Brackwell::Runtime::PopUp::Hide(GetObject());
    }
}

void HeartInfoPopup::Open() {
    if (auto* popup = Brackwell::Runtime::PopUp::GetDefault<HeartInfoPopup>()) {
        Brackwell::Runtime::DoShow(*popup);
    }
}

void ShowHeartPopup::OnClick() {
    if (!HeartSystem::FreeLivesDataManager::Data().empty()) {
        if (auto* popup = Brackwell::Runtime::PopUp::GetDefault<HeartSystem::UIFreeLives>()) {
            Brackwell::Runtime::DoShow(*popup);
            return;
        }
    }
    // Also reached when free lives wait but their popup cannot be had.
    HeartInfoPopup::Open();
}

void RecoveryHeartByCoin::OnCreate() {
    // The label shows the same `price` that `OnClick` charges.
    if (textAmount) {
        textAmount->SetText(std::to_string(price));
    }
}

void RecoveryHeartByCoin::OnClick() {
    ICoinManager& coins = Brackwell::Runtime::Service<ICoinManager>::Impl();
    // The popup closes itself a frame after the lives are full; a tap in between would pay for nothing.
    if (Hearts().IsInfHeart() || Hearts().IsMaxHeart()) {
        return;
    }
    // The life is given only after this call reports success. On failure the shop opens, if its
    // popup can be had, and the lives stay as they were.
    if (!coins.CheckAndSpendCoin(price, SPEND_WHERE)) {
        if (auto* shop = Brackwell::Runtime::PopUp::Get<Tavimo::Runtime::UIShop>(
                Brackwell::Runtime::PopUp::Path<Tavimo::Runtime::UIShop>(), false)) {
            Brackwell::Runtime::PopUp::Show(shop->GetGameObject());
        }
        return;
    }
    // Coins and lives have separate listeners, so each group is told of its own change.
    coins.OnCoinChange();
    Hearts().RecoveryHeart(CLAIM_WHERE, 1);
    Hearts().OnUpdateData();
}

}  // namespace HeartSystem

namespace HeartSystem {

// Neither callback captures the button, so both stay valid if it is destroyed while the video
// runs.
void RecoveryHeartByAds::OnClick() {
    Brackwell::Runtime::Service<Brackwell::Runtime::IRewardedVideo>::Impl().Show(
        PLACEMENT, Tavimo::Runtime::Database::Level(),
        [] {
            Hearts().RecoveryHeart(CLAIM_WHERE, 1);
            Hearts().OnUpdateData();
        },
        [] { Tavimo::Runtime::AdNotify::Notify(); });
}

}  // namespace HeartSystem

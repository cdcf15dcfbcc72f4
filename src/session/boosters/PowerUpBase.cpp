/*
 * Draws a booster button and applies the shared tap rule. Signals and enabling lead to `Refresh`,
 * which either locks the button or unlocks it and redraws the count and tags from the stored
 * value. A tap either enters the booster, leaves it or offers more, with `PowerUpManager::Current`
 * deciding which. Subclasses supply the count, price and unlock test, and the hooks that enter and
 * leave their mode.
 */
#include "session/boosters/PowerUpBase.h"

#include "board/level/LevelManager.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "framework/widgets/UIEffectManager.h"
#include "net/analytics/Telmora.h"
#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "net/data/Database.h"
#include "platform/Log.h"
#include "session/boosters/PowerUpManager.h"
#include "shop/booster/BoosterOffer.h"

#include <fmt/format.h>

namespace Tavimo::Runtime {

namespace {

using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

void Show(const Engine::Ref<Engine::Object>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

std::string PowerUpBase::FormatCount(int value) {
    // Widened before the sign is dropped, as the smallest int has no positive int counterpart.
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    // Works from the right so that earlier insertions don't shift later ones: 1234567 has seven
    // digits, so commas go in at 4 and then 1, giving "1,234,567". For 123 the start is 0 and
    // nothing is inserted.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<size_t>(at), ",");
    }
    return value < 0 ? "-" + digits : digits;
}

void PowerUpBase::OnCreate() {
    MonoSubscriber::OnCreate();
    if (!uiEffectManager) {
        uiEffectManager = GetComponent<UI::UIEffectManager>();
    }
}

void PowerUpBase::OnEnable() {
    Refresh();
}

bool PowerUpBase::OnSignal(const LevelSignal&) {
    Refresh();
    return true;
}

bool PowerUpBase::OnSignal(const Reward::PowerUpSignal&) {
    Refresh();
    return true;
}

void PowerUpBase::Refresh() {
    if (!Available()) {
        Lock();
        return;
    }
    // `Unlock` only takes away the grey and the lock; the count and tags that `Lock` hid come back
    // through `UpdateState`.
    Unlock();
    UpdateState();
}

void PowerUpBase::Lock() {
    if (uiEffectManager) {
        uiEffectManager->Set(true);
    }
    Show(lockObj, true);
    if (lockNumber) {
        lockNumber->SetText(fmt::format("level {}", LevelUnlock()));
    }
    Show(number, false);
    Show(addTag, false);
    Show(priceTag, false);
}

void PowerUpBase::Unlock() {
    if (uiEffectManager) {
        uiEffectManager->Set(false);
    }
    Show(lockObj, false);
}

void PowerUpBase::SetButtonActive(bool active) {
    if (uiEffectManager) {
        uiEffectManager->Set(!active);
    }
    // One-way: activating also hides the lock, but deactivating does not show it.
    if (active) {
        Show(lockObj, false);
    }
}

void PowerUpBase::UpdateState() {
    const int value = Value();
    // Exactly one of the count, plus and price tag shows: a value of 3 shows the count, while 0
    // shows the plus in mode 0 and the price in any other mode.
    const bool directPurchase = VeltraConfig::Instance<PowerupConfig>()->powerUpPopUpMode != 0;
    Show(number, value > 0);
    if (numberText) {
        numberText->SetText(FormatCount(value));
    }
    Show(addTag, value <= 0 && !directPurchase);
    Show(priceTag, value <= 0 && directPurchase);
    if (priceText) {
        priceText->SetText(std::to_string(Price()));
    }
}

void PowerUpBase::OnPointerClick(const Engine::UI::PointerData&) {
    OnClick();
    Clicked();
}

void PowerUpBase::OnClick() {
    const LevelManager* level = LevelManager::Instance();
    PowerUpManager* manager = PowerUpManager::Instance();
    // A missing level does not block the tap; a missing manager does.
    if (!Available() || !manager || (level && level->IsLock())) {
        return;
    }
    PowerUpBase* current = manager->Current();
    if (!current) {
        if (Value() >= 1) {
            // `Current` is set before the notice and the hook, so both already see this booster in
            // use.
            manager->SetCurrent(this);
            OnActivePowerUp(this);
            OnClickWhenInactive();
        } else {
            OnClickWhenEmptyValue();
        }
    } else if (current == this) {
        // The mode is left first, then `Current` is cleared, and listeners hear of it last. When
        // another booster is current, neither branch applies and the tap does nothing.
        OnClickWhenActive();
        manager->SetCurrent(nullptr);
        OnLeavePowerUp(this);
    }
}

void PowerUpBase::OnClickWhenEmptyValue() {
    BoosterOffer::Offer(ItemName());
}

void PowerUpBase::Completed() {
    // The guard covers the analytics record alone: if it throws, the failure is logged and the use
    // is still taken below.
    try {
        Brackwell::Runtime::Telmora::ResourceLog(Database::Level(), Brackwell::Runtime::Telmora::FlowType::Sink,
                                                 "InGame_UseBooster", "use_" + ItemName(), ItemName(), 1);
    } catch (const std::exception& error) {
        Platform::Log::Warning("The use of a {} was not recorded: {}", ItemName(), error.what());
    }
    SetValue(Value() - 1);
    // The same hook as for leaving, so a spent booster also closes its input mode.
    // `OnLeavePowerUp` is not raised here.
    OnClickWhenActive();
    UpdateState();
    OnCompletePowerUp();
}

void PowerUpBase::Cancel() {
    // Leaves the count untouched, unlike `Completed`.
    OnClickWhenActive();
    if (PowerUpManager* manager = PowerUpManager::Instance()) {
        manager->SetCurrent(nullptr);
    }
    OnLeavePowerUp(this);
}

}  // namespace Tavimo::Runtime

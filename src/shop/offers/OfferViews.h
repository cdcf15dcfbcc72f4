#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "framework/transitions/PressTransitions.h"
#include "framework/widgets/UIEffectManager.h"
#include "platform/Time.h"
#include "rewards/time/MonoCountdown.h"
#include "shop/iap/UIPurchasable.h"
#include "shop/offers/UILimitTimePurchasable.h"

namespace Tavimo::Runtime::Iap::WelcomePack {

/// The welcome pack: its five kinds, each item shown only above 0, a countdown to the end of the day's window.
class UIWelcomePack : public UILimitTimePurchasable {
public:
    Engine::Ref<Engine::UI::Label> coin, heart, hammer, swap, refresh, price;
    Engine::Ref<Engine::Object> coinItem, heartItem, hammerItem, swapItem, refreshItem;

    DESCRIBE(UIWelcomePack, (UILimitTimePurchasable),
             (coin, heart, hammer, swap, refresh, price, coinItem, heartItem, hammerItem, swapItem, refreshItem))
};

}  // namespace Tavimo::Runtime::Iap::WelcomePack

namespace Tavimo::Runtime::Iap::GreetingPack {

/// The greeting pack: its five kinds as texts, also those at 0, and a countdown.
class UIGreetingPack : public UILimitTimePurchasable {
public:
    Engine::Ref<Engine::UI::Label> coin, heart, hammer, swap, refresh, price;

    DESCRIBE(UIGreetingPack, (UILimitTimePurchasable), (coin, heart, hammer, swap, refresh, price))
};

}  // namespace Tavimo::Runtime::Iap::GreetingPack

namespace Tavimo::Runtime::Iap::RescuePack {

/// The rescue pack after a loss. Each view shown after a loss opens a window of `minutesToBlock` minutes; once it
/// has passed the view greys, and its buy button and the button's hop stop.
class UIRescuePack : public UIPurchasable {
public:
    void BlockPack();
    void UnBlockPack();
    bool PackIsBlock() const { return packIsBlock; }

    Engine::Ref<Engine::UI::Label> coin, heart, hammer, swap, price;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;

private:
    Engine::Ref<TimeUtility::MonoCountdown> monoCountdown;
    Engine::Ref<UI::UIEffectManager> uiEffectManager;
    Engine::Ref<UI::JumpTransition> jumpTransition;
    Engine::Ref<ButtonPurchase> buttonPurchase;
    float minutesToBlock = 1;
    Platform::DateTime targetBlockTime = Platform::DateTime::MinValue;
    bool packIsBlock = false;

    DESCRIBE(UIRescuePack, (UIPurchasable),
             (monoCountdown, uiEffectManager, jumpTransition, buttonPurchase, coin, heart, hammer, swap, price,
              minutesToBlock))
};

}  // namespace Tavimo::Runtime::Iap::RescuePack

namespace Tavimo::Runtime::Iap {

/// The adapters of the welcome, greeting, rescue and super daily packs.
void RegisterOfferAdapters();

}  // namespace Tavimo::Runtime::Iap

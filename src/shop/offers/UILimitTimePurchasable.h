#pragma once

#include "engine/records/Json.h"
#include "framework/widgets/UIEffectManager.h"
#include "platform/Time.h"
#include "rewards/time/MonoCountdown.h"
#include "shop/iap/UIPurchasable.h"

namespace Tavimo::Runtime::Iap {

/// The view of a timed offer: it counts down to the offer's end and greys itself out when the offer is over or not
/// offered. The buy button stays pressable when grey; the purchase button then finds the offer unavailable.
/// Adapters call `SetExpireTime` and then `SetupPack` at every bind.
class UILimitTimePurchasable : public UIPurchasable {
public:
    void SetExpireTime(const Platform::DateTime& expireTime);
    /// Grey unless a bound purchasable is offered now.
    void SetupPack();
    virtual void BlockPack();
    /// Switches every effect off, grey or not.
    virtual void UnBlockPack();
    bool PackIsBlock() const { return packIsBlock; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    Engine::Ref<TimeUtility::MonoCountdown> monoCountdown;
    Engine::Ref<UI::UIEffectManager> uiEffectManager;
    bool packIsBlock = false;

    DESCRIBE(UILimitTimePurchasable, (UIPurchasable), (monoCountdown, uiEffectManager))
};

}  // namespace Tavimo::Runtime::Iap

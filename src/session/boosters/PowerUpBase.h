#pragma once

#include "board/level/BoardSignals.h"
#include "engine/records/Json.h"
#include "engine/signals/Notice.h"
#include "engine/ui/EventSystem.h"
#include "framework/signals/MonoSubscriber.h"
#include "rewards/gifts/PowerUpGift.h"

#include <string>

namespace Engine::UI {
class Label;
}
namespace Tavimo::Runtime::UI {
class UIEffectManager;
}

namespace Tavimo::Runtime {

/// The booster in use.
class IPowerUp {
public:
    virtual ~IPowerUp() = default;
    /// One use has been spent.
    virtual void Completed() = 0;
    /// Leaves the booster without using it.
    virtual void Cancel() = 0;
};

/// Player levels from which the boosters can be used.
struct PowerUpConstant {
    static constexpr int HAMMER_LEVEL_UNLOCK = 3;
    static constexpr int SWAPTILE_LEVEL_UNLOCK = 6;
    static constexpr int SWAPINBOUND_LEVEL_UNLOCK = 8;
    static constexpr int UNDOMOVE_LEVEL_UNLOCK = 10;
};

/// A counted booster button of the bar below the board. It shows a lock below its player level, else the count it
/// holds, or at zero count a plus or a price tag; it redraws when enabled, on every level load and on every
/// `PowerUpSignal`. A tap with a positive count makes it the one booster in use (`PowerUpManager::Current`) while no
/// other is; a second tap on it leaves it. Hammer and swap use these tap rules; the single-tap boosters replace them.
class PowerUpBase : public MonoSubscriber<LevelSignal, Reward::PowerUpSignal>,
                    public IPowerUp,
                    public Engine::UI::IPointerClick {
public:
    /// The hammer or the swap became the booster in use by a tap.
    static inline Engine::Notice<PowerUpBase*> OnActivePowerUp;
    /// At the end of every `Completed`.
    static inline Engine::Notice<> OnCompletePowerUp;
    /// The booster in use was left unused, by a second tap on it or by `Cancel`.
    static inline Engine::Notice<PowerUpBase*> OnLeavePowerUp;

    /// After each tap on this button has been handled, whatever the tap rule made of it.
    Engine::Notice<> Clicked;

    void Completed() override;
    void Cancel() override;

    /// Unlocked for the player.
    virtual bool Available() const = 0;
    /// The player level written on the lock.
    virtual int LevelUnlock() const = 0;
    /// The booster's item name in records: "hammer", "swap", "refresh" or "undo".
    virtual std::string ItemName() const = 0;
    /// The player's stored count; setting it saves the player record.
    virtual int Value() const = 0;
    virtual void SetValue(int value) = 0;
    /// Coins for one, from the remote configuration.
    virtual int Price() const = 0;

    /// Locks, or unlocks and shows the count.
    virtual void Refresh();
    virtual void UpdateState();
    void Lock();
    void Unlock();
    /// Greys the button or takes the grey away, leaving the lock and the texts alone.
    void SetButtonActive(bool active);

    void OnPointerClick(const Engine::UI::PointerData& pointer) override;
    bool OnSignal(const LevelSignal& signal) override;
    bool OnSignal(const Reward::PowerUpSignal& signal) override;

    /// "1,234".
    static std::string FormatCount(int value);

protected:
    void OnCreate() override;
    void OnEnable() override;

    /// The tap rule.
    virtual void OnClick();
    /// Leaves the booster: the hammer and the swap leave their input mode.
    virtual void OnClickWhenActive() {}
    /// Enters the booster.
    virtual void OnClickWhenInactive() {}
    /// A tap with no uses left: the offer of more.
    virtual void OnClickWhenEmptyValue();

    /// The one on this object when unset.
    Engine::Ref<UI::UIEffectManager> uiEffectManager;
    Engine::Ref<Engine::Object> number;
    Engine::Ref<Engine::UI::Label> numberText;
    Engine::Ref<Engine::Object> lockObj;
    Engine::Ref<Engine::UI::Label> lockNumber;
    Engine::Ref<Engine::Object> addTag;
    Engine::Ref<Engine::Object> priceTag;
    Engine::Ref<Engine::UI::Label> priceText;

    DESCRIBE(PowerUpBase, (), (uiEffectManager, number, numberText, lockObj, lockNumber, addTag, priceTag, priceText))
};

}  // namespace Tavimo::Runtime

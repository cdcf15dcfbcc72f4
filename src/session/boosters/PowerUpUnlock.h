#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Notice.h"
#include "framework/popups/IPopUp.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {
class Button;
class Label;
}  // namespace Engine::UI

namespace Tavimo::Runtime {

class PowerUpBase;

/// A board booster that is announced once, when it first becomes available: its texts, and the flag in the
/// preference store that says its popup was shown.
class IUnlockPowerUp {
public:
    virtual ~IUnlockPowerUp() = default;
    /// Unlocked, and the popup not shown yet.
    virtual bool IsAvailable() const = 0;
    bool IsShow() const;
    void SetIsShow(bool shown) const;
    virtual const char* Key() const = 0;
    virtual const char* Name() const = 0;
    virtual const char* Description() const = 0;
    /// The booster's button on the bar, or null.
    virtual PowerUpBase* Button() const = 0;
};

class HammerUnlock : public IUnlockPowerUp {
public:
    bool IsAvailable() const override;
    const char* Key() const override { return "HammerHasShown"; }
    const char* Name() const override { return "HAMMER"; }
    const char* Description() const override { return "Tap any Stacks to CLEAR it"; }
    PowerUpBase* Button() const override;
};

class SwapTileUnlock : public IUnlockPowerUp {
public:
    bool IsAvailable() const override;
    const char* Key() const override { return "SwapTileHasShown"; }
    const char* Name() const override { return "SWAP"; }
    const char* Description() const override { return "MOVE and REPLACE a tile Stack\non the board"; }
    PowerUpBase* Button() const override;
};

class RefreshUnlock : public IUnlockPowerUp {
public:
    bool IsAvailable() const override;
    const char* Key() const override { return "RefreshHasShown"; }
    const char* Name() const override { return "REFRESH"; }
    const char* Description() const override { return "REFRESH tray to get\nNEW stacks option"; }
    PowerUpBase* Button() const override;
};

/// "A new booster": its picture, its name and what it does. The claim flies two of it to the booster bar (only a
/// show: a new player already holds them) and closes the popup.
class PowerUpUnlockPopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "Assets/Tavimo/Prefabs/UI/PowerUpUnlockPopUp.prefab";
    static constexpr int GIFT_AMOUNT = 2;
    static constexpr float FLIGHT_SECONDS = 0.55f;

    /// What runs once the popup has closed, however it closed; emptied each time it has run.
    static inline std::vector<std::function<void()>> OnTutorial;

    void SettingInfo(std::shared_ptr<const IUnlockPowerUp> unlockPowerUp);
    /// Fills the popup, shows it and marks the booster announced.
    void Open(std::shared_ptr<const IUnlockPowerUp> unlockPowerUp);
    /// From `Open` until it has closed.
    bool IsOpen() const { return open; }
    /// The claim.
    void StartTutorial();
    const IUnlockPowerUp* Shown() const { return powerUp.get(); }

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Object> hammer;
    Engine::Ref<Engine::Object> swap;
    Engine::Ref<Engine::Object> refresh;
    Engine::Ref<Engine::UI::Label> namePowerUp;
    Engine::Ref<Engine::UI::Label> description;
    Engine::Ref<Engine::UI::Button> claimBut;
    Engine::Ref<Engine::UI::Label> giftText;

    std::shared_ptr<const IUnlockPowerUp> powerUp;
    bool claiming = false;
    bool open = false;

    DESCRIBE(PowerUpUnlockPopUp, (), (hammer, swap, refresh, namePowerUp, description, claimBut, giftText))
};

/// At every level start, the unlock popup of the first booster that is unlocked and was never announced.
class UnlockPowerUpEvent : public Engine::Component {
public:
    void OnShowUnlockPopup();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    std::vector<std::shared_ptr<IUnlockPowerUp>> unlockPowerUps;

    DESCRIBE(UnlockPowerUpEvent, (), ())
};

}  // namespace Tavimo::Runtime

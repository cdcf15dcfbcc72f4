#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"

#include <vector>

namespace Engine::UI {
class Button;
}

namespace Tavimo::Runtime {

class PowerUpBase;

/// The panel that stands in for the level's top interface while a booster waits for its target on the board: what
/// to do, and a close button that leaves the booster unused.
class PowerUpPopUp : public Engine::Component {
public:
    /// Whether this panel belongs to that booster.
    virtual bool IsMatch(const PowerUpBase& powerUp) const = 0;
    virtual void Show();
    virtual void Hide();
    /// The use is spent: the panel goes and the top interface comes back.
    void OnCompleted();
    /// Leaves the booster in use, if any, unused.
    void OnClose();

protected:
    void OnCreate() override;
    void OnStart() override;

    Engine::Ref<Engine::UI::Button> closeBut;

    DESCRIBE(PowerUpPopUp, (), (closeBut))
};

class HammerPopUp : public PowerUpPopUp {
public:
    bool IsMatch(const PowerUpBase& powerUp) const override;

protected:
    /// It goes when the strike ends, not when the use is counted.
    void OnStart() override;

    DESCRIBE(HammerPopUp, (PowerUpPopUp), ())
};

class SwapStackInTilePopUp : public PowerUpPopUp {
public:
    bool IsMatch(const PowerUpBase& powerUp) const override;

    DESCRIBE(SwapStackInTilePopUp, (PowerUpPopUp), ())
};

/// Shows the panel of the booster that a tap made current, once the top interface has made room for it.
class PowerUpUI : public Engine::Component {
public:
    void ShowPowerUpCanvas(PowerUpBase& powerUp);

protected:
    void OnStart() override;

private:
    std::vector<Engine::Ref<PowerUpPopUp>> powerUpCanvasArray;

    DESCRIBE(PowerUpUI, (), (powerUpCanvasArray))
};

}  // namespace Tavimo::Runtime

#pragma once

#include "engine/records/Json.h"
#include "engine/ui/Canvas.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"

/// Blockers that lie over the UI and take every tap while an animation or a wait runs. Each one's own object is the
/// blocker: it starts hidden and shows while blocked. Their sorting orders and looks are scene data.
namespace Tavimo::Runtime::UI {

/// Counted: shown from the first `Block` until as many `Unlock`s. The count is not kept from going below 0, so an
/// extra `Unlock` means the next `Block` shows nothing until the count is back at 1.
class BlockUI : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<BlockUI> {
public:
    void Block();
    void Unlock();
    int BlockCount() const { return blockCount; }

protected:
    void OnCreate() override;

private:
    int blockCount = 0;

    DESCRIBE(BlockUI, (), ())
};

/// The in-level blocker, not counted: shown from any `Block` to the next `Unlock`. `Block(false)` lifts the level's
/// pointer input and the booster buttons over it (to 101 and 103), so the board and boosters stay usable while the
/// rest is covered; `Block(true)` leaves them at their own orders, below it.
class BlockUIInGame : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<BlockUIInGame> {
public:
    static constexpr int INPUT_ORDER_ABOVE = 101;
    static constexpr int BOOSTER_ORDER_ABOVE = 103;

    void Block(bool hasBlockControl);
    void Unlock();
    /// Up with the level's pointer input and the booster buttons lifted over it (`Block(false)`).
    bool LiftsLevelInput() const { return liftsLevelInput; }

protected:
    void OnCreate() override;

private:
    void Order(int input, int booster);

    bool liftsLevelInput = false;

    Engine::Ref<Engine::UI::Canvas> inputCanvas;
    Engine::Ref<Engine::UI::Canvas> puInputCanvas;
    int defaultOrder = 0;
    int puOrder = 0;

    DESCRIBE(BlockUIInGame, (), (inputCanvas, puInputCanvas))
};

}  // namespace Tavimo::Runtime::UI

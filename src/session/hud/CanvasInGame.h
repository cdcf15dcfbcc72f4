#pragma once

#include "board/level/BoardSignals.h"
#include "engine/records/Json.h"
#include "engine/signals/Notice.h"
#include "engine/tweens/Sequence.h"
#include "framework/signals/MonoSubscriber.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"

#include <string>

namespace Brackwell::Runtime {
class TransitionControl;
}
namespace Engine::UI {
class Label;
class RectTransform;
}  // namespace Engine::UI

namespace Tavimo::Runtime {

/// The level's default interface (score bar, level name, goals, settings): shown and hidden as a whole with its
/// "In" and "Out" transitions. The move bar shows only for levels with a move limit, left of the goals, which then
/// move right to make room; both are placed before the level-start banner sends its goals to them.
class CanvasInGame : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<CanvasInGame> {
public:
    /// Where the goals' row stands while the move bar shows at its left (the template places the bar).
    static constexpr float GOALS_BESIDE_MOVES_X = 120;

    /// Each time the default interface has finished showing.
    Engine::Notice<> OnShowComplete;

    /// Nothing when already hidden.
    Engine::Tween HideDefaultUI();
    /// Nothing unless hidden.
    Engine::Tween ShowDefaultUI();
    bool UIIsHide() const { return uiIsHide; }
    /// The board's input surface, which full-screen offers switch off while they are up.
    const Engine::Ref<Engine::Object>& InputInGame() const { return inputInGame; }

protected:
    void OnEnable() override;

private:
    void PlaceMoves();

    Engine::Ref<Brackwell::Runtime::TransitionControl> transitionControl;
    Engine::Ref<Engine::Object> moveBar;
    Engine::Ref<Engine::UI::RectTransform> goalBar;
    Engine::Ref<Engine::Object> inputInGame;
    bool uiIsHide = false;

    DESCRIBE(CanvasInGame, (), (transitionControl, moveBar, goalBar, inputInGame))
};

/// "Level 24" on every level load.
class LevelText : public MonoSubscriber<LevelSignal> {
public:
    bool OnSignal(const LevelSignal& signal) override;
    void UpdateUI();

protected:
    void OnEnable() override;

private:
    std::string prefix = "Level ";
    Engine::Ref<Engine::UI::Label> levelText;

    DESCRIBE(LevelText, (), (prefix, levelText))
};

}  // namespace Tavimo::Runtime

#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "framework/popups/IPopUp.h"
#include "session/sequences/ActionSequence.h"

#include <memory>
#include <vector>

namespace Tavimo::Runtime {
class IRequirementVisualElement;
}

namespace Tavimo::Runtime::UI {

/// Destroys the goal views that a result popup made for the last level.
void ClearRequirementVisuals(std::vector<IRequirementVisualElement*>& views);

/// The popup that celebrates a won level: the goals met, the coin reward (and the bricks while a city is still to
/// build) and the way to the next level. The level-end effect chain fills and shows it.
class WinPopUp : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "Assets/Tavimo/Prefabs/UI/WinPopUp_new.prefab";

    /// Rebuilds the goal views; a level without goals shows the plain header.
    void Initialize();
    /// Whether the brick reward is shown, and granted, with this win.
    static bool ShowsBricks();

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::Object> resultTransform;
    Engine::Ref<Engine::Object> hexStandalone;
    Engine::Ref<Engine::Object> hexWithRequirements;
    Engine::Ref<Engine::UI::Label> lblBrickWinReward;
    Engine::Ref<Engine::Object> brickRewardObj;
    std::vector<IRequirementVisualElement*> winRequirementVisuals;

    DESCRIBE(WinPopUp, (), (resultTransform, hexStandalone, hexWithRequirements, lblBrickWinReward, brickRewardObj))
};

/// Leads from the win popup to the next level, after the end-of-level interstitial and the popup chain, if any.
class ButtonNextLevel : public Engine::Component {
public:
    void OnClick();

    /// The chain first, then `DoNextLevel`.
    static void NextLevel(Engine::Object* popupGo, std::shared_ptr<IActionInvoker> invoker);
    /// Behind the curtain: the popup goes and the player's level (already advanced by the win) loads in this scene.
    static void DoNextLevel(Engine::Object* popupGo);

private:
    Engine::Ref<Engine::Object> popUp;
    std::shared_ptr<IActionInvoker> invoker;
    bool clicked = false;

    DESCRIBE(ButtonNextLevel, (), (popUp, invoker, OnClick))
};

}  // namespace Tavimo::Runtime::UI

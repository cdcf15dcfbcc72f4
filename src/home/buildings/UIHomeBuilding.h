#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/EventSystem.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"

#include <functional>

namespace Engine {
class Object;
class Transform;
}  // namespace Engine
namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace Tavimo::Runtime {

namespace BrickEffect {
class BrickEffectManager;
}
class CityController;
class HoldClickableButton;
namespace UI {
class SimpleSlider;
}

/// The five pieces of the building screen that pop in and out.
struct HomeBuildingUIEffectPieces {
    Engine::Ref<Engine::Transform> title;
    Engine::Ref<Engine::Transform> buildButton;
    Engine::Ref<Engine::Transform> continueButton;
    Engine::Ref<Engine::Transform> brick;
    Engine::Ref<Engine::Transform> closeButton;

    DESCRIBE(HomeBuildingUIEffectPieces, (), (title, buildButton, continueButton, brick, closeButton))
};

/// Pops the pieces in, one after another.
struct HomeBuildingUIShowEffect : HomeBuildingUIEffectPieces {
    static constexpr float SECONDS = 0.2f;

    Engine::Sequence DoShow();

    DESCRIBE(HomeBuildingUIShowEffect, (HomeBuildingUIEffectPieces), ())
};

/// Shrinks the pieces away; the close button goes at once.
struct HomeBuildingUIHideEffect : HomeBuildingUIEffectPieces {
    static constexpr float SECONDS = 0.2f;

    Engine::Sequence DoHide();

    DESCRIBE(HomeBuildingUIHideEffect, (HomeBuildingUIEffectPieces), ())
};

/// The overlay through which the player spends bricks on the city: its name, the bricks owned, the city's progress,
/// the build button that builds on each press and keeps building while held, and a continue button when nothing can
/// be built. It opens once the home interface has slid away and slides it back when it closes.
class UIHomeBuilding : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<UIHomeBuilding> {
public:
    static constexpr const char* ALL_BUILT_TOAST = "New city is coming soon!";
    /// After a city is completed the build button comes back this much later.
    static constexpr float REBUILD_DELAY_SECONDS = 0.25f;

    void Show();
    void Hide();
    void UpdateBrickCount(int brick, bool disableBuild);
    void UpdateCity();
    void UpdateCity(const CityController& city);
    void UpdateCompletedPercent();
    void DoBrickEffect(Engine::Transform& target, std::function<void()> onCompleteEffect);
    void ProcessUseBrickFillBuilding(int useBrick);
    void EnableBuilding();
    void DisableBuilding();
    /// Bound to the close and continue buttons: saves the progress, then closes.
    void Close();

    bool IsShown() const;

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::Object> btnContinue;
    Engine::Ref<Engine::UI::Label> lblCityName;
    Engine::Ref<Engine::UI::Label> lblBrick;
    Engine::Ref<HoldClickableButton> holdClickBtn;
    Engine::Ref<Engine::Object> btnGrid;
    Engine::Ref<Engine::Object> lblBrickObject;
    HomeBuildingUIShowEffect uiShowEffect;
    HomeBuildingUIHideEffect uiHideEffect;
    Engine::Ref<BrickEffect::BrickEffectManager> brickEffectManager;
    Engine::Ref<UI::SimpleSlider> completedSlider;
    Engine::Ref<Engine::UI::Label> lblCompletedPercent;
    Engine::Ref<Engine::Object> progress;
    Engine::Ref<Engine::Object> completeBar;
    int brickPerTime = 2;

    DESCRIBE(UIHomeBuilding, (),
             (btnContinue, lblCityName, lblBrick, holdClickBtn, btnGrid, lblBrickObject, uiShowEffect, uiHideEffect,
              brickEffectManager, completedSlider, lblCompletedPercent, progress, completeBar, Close))
};

/// Saves the city's progress and closes the building screen.
class HomeBuildingCloseButton : public Engine::Component, public Engine::UI::IPointerClick {
public:
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

    DESCRIBE(HomeBuildingCloseButton, (), ())
};

/// The plain background of a home scene without cities.
class UIHomeBackground : public Engine::Component {
protected:
    void OnCreate() override;

    DESCRIBE(UIHomeBackground, (), ())
};

}  // namespace Tavimo::Runtime

#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/popups/IPopUp.h"

#include <vector>

namespace Tavimo::Runtime::UI {

/// Closes a popup when its button (on the same object) is clicked: `popUp`, or when that is unset the nearest popup
/// above the button. Taps while the hide plays do nothing, so a double tap hides once.
class ButtonHidePopUp : public Engine::Component {
public:
    bool Hiding() const { return onHide; }

protected:
    void OnCreate() override;

private:
    void Clicked();

    Engine::Ref<Brackwell::Runtime::IPopUp> popUp;
    Engine::Ref<Engine::UI::Button> button;
    bool onHide = false;

    DESCRIBE(ButtonHidePopUp, (), (popUp))
};

/// Runs `onClick` when its object is clicked, for objects that are no buttons.
class ButtonClick : public Engine::Component, public Engine::UI::IPointerClick {
public:
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;

private:
    std::vector<Engine::Action> onClick;

    DESCRIBE(ButtonClick, (), (onClick))
};

}  // namespace Tavimo::Runtime::UI

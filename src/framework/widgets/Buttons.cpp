/*
 * Turns clicks into actions: one component hides a popup when its button reports a click, the
 * other runs a list of actions from the pointer event.
 */
#include "framework/widgets/Buttons.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "framework/popups/PopUp.h"

namespace Tavimo::Runtime::UI {

void ButtonHidePopUp::OnCreate() {
    button = GetComponent<Engine::UI::Button>();
    if (!popUp) {
        popUp = GetObject().GetComponentInParent<Brackwell::Runtime::IPopUp>();
    }
    // `Clicked` reports every button, hence the comparison with this object's own.
    Engine::UI::Button::Clicked.Subscribe(*this, [this](Engine::UI::Button& clicked) {
        if (&clicked == button.Get()) {
            Clicked();
        }
    });
}

void ButtonHidePopUp::Clicked() {
    if (onHide || !popUp) {
        return;
    }
    onHide = true;
    // The button may be destroyed before the hide completes; the reference then tests empty, where
    // a captured `this` would dangle.
    Engine::Ref<ButtonHidePopUp> self(this);
    Brackwell::Runtime::DoHide(*popUp).OnComplete([self] {
        if (self) {
            self->onHide = false;
        }
    });
}

void ButtonClick::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    // Iterates over a copy, so an action that destroys this component does not pull the list from
    // under the loop.
    for (const Engine::Action& action : std::vector<Engine::Action>(onClick)) {
        action();
    }
}

}  // namespace Tavimo::Runtime::UI

/*
 * Keeps two flags, pointer held and pointer over, from the pointer callbacks, and repaints the
 * target graphic through `Refresh` after each change to them or to `interactable`. A tap goes to
 * `Click`, which runs the actions and then raises the notice shared by all buttons.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Image.h"

namespace Engine::UI {
void Button::SetInteractable(bool on) {
    interactable = on;
    Refresh();
}

void Button::Click() {
    if (!interactable || !ActiveAndEnabled()) {
        return;
    }
    Ref<Button> self(this);
    // Runs over a copy, since an action may change `onClick` or destroy the button that owns it.
    for (const Action& action : std::vector<Action>(onClick)) {
        action();
    }
    // An action may have destroyed the button; it clicked all the same.
    if (self) {
        Clicked(*self);
    }
}

void Button::OnPointerDown(const PointerData& /*pointer*/) {
    down = true;
    over = true;
    Refresh();
}

void Button::OnPointerUp(const PointerData& /*pointer*/) {
    down = false;
    Refresh();
}

void Button::OnPointerClick(const PointerData& /*pointer*/) {
    Click();
}

void Button::OnPointerEnter(const PointerData& /*pointer*/) {
    over = true;
    Refresh();
}

void Button::OnPointerExit(const PointerData& /*pointer*/) {
    over = false;
    Refresh();
}

void Button::OnDisable() {
    // Ends the hold here, so a button disabled while pressed is not drawn as held when it is
    // enabled again.
    down = false;
    Refresh();
}

Graphic* Button::Target() const {
    return targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>();
}

void Button::Refresh() {
    Graphic* target = Target();
    if (!target) {
        return;
    }
    const bool held = Pressed() && interactable;
    switch (transition) {
    case Transition::None:
        break;
    case Transition::ColorTint:
        // Not being interactable wins over being held.
        target->SetStateColor(!interactable ? disabledColor : held ? pressedColor : normalColor);
        break;
    case Transition::SpriteSwap:
        if (auto* image = dynamic_cast<Image*>(target)) {
            image->SetSwappedSprite(held ? pressedSprite.sprite : nullptr);
        }
        break;
    }
}

}  // namespace Engine::UI

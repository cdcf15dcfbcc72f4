/*
 * Flips an on/off state and keeps the checkmark's visibility in step with it, on taps, on code
 * calls and on enabling.
 */
#include "engine/ui/Toggle.h"

namespace Engine::UI {

void Toggle::SetIsOn(bool on, bool notify) {
    if (isOn == on) {
        return;
    }
    isOn = on;
    Refresh();
    if (notify) {
        // Iterates a copy, so an action may change `onChanged` meanwhile.
        for (const Action& action : std::vector<Action>(onChanged)) {
            action();
        }
    }
}

void Toggle::OnPointerClick(const PointerData& /*pointer*/) {
    if (interactable) {
        SetIsOn(!isOn);
    }
}

void Toggle::Refresh() {
    if (Object* mark = checkmark.Get()) {
        mark->SetActive(isOn);
    }
}

}  // namespace Engine::UI

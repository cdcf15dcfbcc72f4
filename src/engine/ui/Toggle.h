#pragma once

#include "engine/records/Json.h"
#include "engine/templates/Template.h"
#include "engine/ui/EventSystem.h"

#include <vector>

namespace Engine::UI {

/// On or off, flipped by a tap; `checkmark` is shown while on, and `onChanged` runs after each change.
class Toggle : public Component, public IPointerClick {
public:
    bool IsOn() const { return isOn; }
    /// Runs `onChanged` when the state changes and `notify` holds.
    void SetIsOn(bool on, bool notify = true);

    void OnPointerClick(const PointerData& pointer) override;

protected:
    void OnEnable() override { Refresh(); }

private:
    void Refresh();

    bool isOn = false;
    bool interactable = true;
    Ref<Object> checkmark;
    std::vector<Action> onChanged;

    DESCRIBE(Toggle, (), (isOn, interactable, checkmark, onChanged))
};

}  // namespace Engine::UI

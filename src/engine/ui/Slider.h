#pragma once

#include "engine/records/Json.h"
#include "engine/templates/Template.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Engine::UI {

/// A value from `minValue` to `maxValue`, set by pressing or dragging along its rect (left to right, or bottom to
/// top when vertical). The fill's rect spans from the start to the value and the handle sits at it, by anchors.
class Slider : public Component, public IPointerDown, public IDrag {
public:
    float Value() const { return value; }
    /// Clamped, and rounded with `wholeNumbers`; `onValueChanged` runs when it changes and `notify` holds.
    void SetValue(float value, bool notify = true);
    /// The value as a fraction of the range.
    float NormalizedValue() const;

    void OnPointerDown(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;

protected:
    void OnEnable() override { Refresh(); }

private:
    void Refresh();
    void Follow(const PointerData& pointer);

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    bool interactable = true;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    std::vector<Action> onValueChanged;

    DESCRIBE(Slider, (),
             (value, minValue, maxValue, wholeNumbers, vertical, interactable, fillRect, handleRect, onValueChanged))
};

}  // namespace Engine::UI

/*
 * Turns a press or drag into a value and shows that value through the anchors of the fill and
 * handle. Pointer events go through Follow to SetValue, which limits the value, then calls Refresh
 * and runs the actions only if it changed.
 */
#include "engine/ui/Slider.h"

#include <cmath>

namespace Engine::UI {

void Slider::SetValue(float value, bool notify) {
    // The range may run backwards, and std::clamp needs its lower bound first.
    value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) {
        value = std::round(value);
    }
    if (this->value == value) {
        return;
    }
    this->value = value;
    Refresh();
    if (notify) {
        for (const Action& action : std::vector<Action>(onValueChanged)) {
            action();
        }
    }
}

float Slider::NormalizedValue() const {
    return maxValue == minValue ? 0 : InverseLerp(minValue, maxValue, value);
}

void Slider::OnPointerDown(const PointerData& pointer) {
    Follow(pointer);
}

void Slider::OnDrag(const PointerData& pointer) {
    Follow(pointer);
}

void Slider::Follow(const PointerData& pointer) {
    // Blocks only the pointer; code can still call SetValue.
    if (!interactable) {
        return;
    }
    auto& rect = RectTransform::Of(*this);
    const auto local = pointer.LocalPosition(rect);
    if (!local) {
        return;
    }
    const int axis = vertical ? 1 : 0;
    const Engine::Rect area = rect.GetRect();
    const float t = InverseLerp(area.min[axis], area.max[axis], (*local)[axis]);
    // On a rect from -100 to 100, a pointer at 50 gives 0.75, or 7.5 in a range of 0 to 10.
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::Refresh() {
    const int axis = vertical ? 1 : 0;
    const float t = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 low = fill->AnchorMin();
        Vector2 high = fill->AnchorMax();
        low[axis] = 0;
        high[axis] = t;
        // Anchors are fractions of the parent, so the fill keeps its proportion when the parent is
        // resized.
        fill->SetAnchors(low, high);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 low = handle->AnchorMin();
        Vector2 high = handle->AnchorMax();
        low[axis] = t;
        high[axis] = t;
        handle->SetAnchors(low, high);
    }
}

}  // namespace Engine::UI

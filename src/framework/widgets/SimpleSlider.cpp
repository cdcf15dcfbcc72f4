/*
 * Turns a clamped value into a bar width, which the scalable variant multiplies by its layout's
 * current stretch.
 */
#include "framework/widgets/SimpleSlider.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Tavimo::Runtime::UI {

void SimpleSlider::SetValue(float newValue) {
    // std::clamp needs its bounds in order, so a reversed range is sorted first.
    value = std::clamp(newValue, std::min(minValue, maxValue), std::max(minValue, maxValue));
    const float range = DeltaValue();
    const float share = range != 0 ? (value - minValue) / range : 0;
    if (rectTransform) {
        // The widths are virtual calls, so ScalableSlider's scaling enters here.
        rectTransform->SetSize(0, MinWidth() + share * DeltaWidth());
    }
}

float ScalableSlider::Scale() const {
    return scaler && scalerDefaultWidth != 0 ? scaler->Size().x / scalerDefaultWidth : 1;
}

float ScalableSlider::MinWidth() const {
    return SimpleSlider::MinWidth() * Scale();
}

float ScalableSlider::MaxWidth() const {
    return SimpleSlider::MaxWidth() * Scale();
}

}  // namespace Tavimo::Runtime::UI

#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Tavimo::Runtime::UI {

/// A progress bar drawn by the width of a rect: `MinWidth` at `minValue`, `MaxWidth` at `maxValue`, in proportion
/// between. Setting the value clamps it and redraws; setting the range does not redraw. An empty range draws
/// `MinWidth`.
class SimpleSlider : public Engine::Component {
public:
    float Value() const { return value; }
    void SetValue(float value);
    float MinValue() const { return minValue; }
    void SetMinValue(float value) { minValue = value; }
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float value) { maxValue = value; }
    float DeltaValue() const { return maxValue - minValue; }
    float DeltaWidth() const { return MaxWidth() - MinWidth(); }

    virtual float MinWidth() const { return minWidth; }
    virtual float MaxWidth() const { return maxWidth; }

private:
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    float minWidth = 0;
    float maxWidth = 100;
    float minValue = 0;
    float maxValue = 1;
    float value = 0;

    DESCRIBE(SimpleSlider, (), (rectTransform, minWidth, maxWidth, minValue, maxValue, value))
};

/// A `SimpleSlider` in a bar that stretches with the layout: its widths were set for a `scaler` of
/// `scalerDefaultWidth` and follow the scaler's width now.
class ScalableSlider : public SimpleSlider {
public:
    float MinWidth() const override;
    float MaxWidth() const override;

private:
    float Scale() const;

    Engine::Ref<Engine::UI::RectTransform> scaler;
    float scalerDefaultWidth = 100;

    DESCRIBE(ScalableSlider, (SimpleSlider), (scaler, scalerDefaultWidth))
};

}  // namespace Tavimo::Runtime::UI

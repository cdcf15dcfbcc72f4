#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace Engine::UI {

/// Changes how the graphics of its object and its descendants are drawn; the nearest effect above a graphic wins.
/// Text has its own way of drawing, so effects recolour its vertices instead where they can, or set up its brush.
class VisualEffect : public Component {
public:
    virtual void Apply(Render::Brush& brush) const = 0;
    /// The colour that text takes in place of `color`.
    virtual Color Recolor(Color color) const { return color; }
    /// What the effect does to a text's brush, after recolouring.
    virtual void ApplyToText(Render::Brush& /*brush*/) const {}
};

/// Greys out, as for a locked item.
class Grey : public VisualEffect {
public:
    void Apply(Render::Brush& brush) const override { brush.effect = Render::Effect::Grey; }
    Color Recolor(Color color) const override;

    DESCRIBE(Grey, (), ())
};

/// Mixes a colour in by its alpha, as for a flash or a pressed look.
class Tint : public VisualEffect {
public:
    Color GetColor() const { return color; }
    void SetColor(Color color) { this->color = color; }

    void Apply(Render::Brush& brush) const override;
    Color Recolor(Color color) const override;

private:
    Color color = Color::Hex(0xFFFFFF, 0.5f);

    DESCRIBE(Tint, (), (color))
};

/// A bright band across the shape at `position` (0: left, 1: right), `width` wide as a fraction of the shape's width.
/// With `animate` it sweeps across every `period` seconds by itself, resting `rest` seconds between sweeps, on
/// unscaled time so it runs while paused. Over text it brightens the letters' faces as it passes.
class Shine : public VisualEffect {
public:
    float Position() const { return position; }
    void SetPosition(float position) { this->position = position; }
    float Width() const { return width; }
    void SetWidth(float width) { this->width = width; }
    void SetAnimate(bool on) { animate = on; }

    void Apply(Render::Brush& brush) const override;
    void ApplyToText(Render::Brush& brush) const override;

protected:
    void OnUpdate() override;

private:
    float position = 0;
    float width = 0.14f;
    bool animate = false;
    float period = 0.8f;
    float rest = 1.6f;
    float clock = 0;

    DESCRIBE(Shine, (), (position, width, animate, period, rest))
};

}  // namespace Engine::UI

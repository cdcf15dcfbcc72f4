/*
 * Each effect either sets up a graphic's brush or changes the colour that text is given; `Shine`
 * also moves its band by its own clock.
 */
#include "engine/ui/Effects.h"

#include "engine/scene/Time.h"

namespace Engine::UI {
namespace {

// A band partly outside the shape at both ends of a sweep, so it enters and leaves cleanly.
constexpr float SHINE_START = -0.3f;
constexpr float SHINE_END = 1.3f;

}  // namespace

Color Grey::Recolor(Color color) const {
    // The weights add up to 1, so white stays white and greys keep their brightness.
    const float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {luminance, luminance, luminance, color.a};
}

void Tint::Apply(Render::Brush& brush) const {
    brush.effect = Render::Effect::Tint;
    brush.tint = color;
}

Color Tint::Recolor(Color original) const {
    return Lerp(original, color.WithAlpha(original.a), color.a);
}

void Shine::Apply(Render::Brush& brush) const {
    brush.effect = Render::Effect::Shine;
    brush.shine = position;
    brush.shineWidth = width;
}

void Shine::ApplyToText(Render::Brush& brush) const {
    brush.shineText = true;
    brush.shine = position;
    brush.shineWidth = width;
}

void Shine::OnUpdate() {
    if (!animate || period <= 0) {
        return;
    }
    // One cycle is a sweep plus a rest, 2.4 seconds by default. At 0.4 of a 0.8 second sweep the
    // band is at 0.5; during the rest it waits at `SHINE_END`.
    clock = Repeat(clock + Time::UnscaledDelta(), period + rest);
    position = clock < period ? SHINE_START + (SHINE_END - SHINE_START) * clock / period : SHINE_END;
}

}  // namespace Engine::UI

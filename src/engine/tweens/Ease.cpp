/*
 * Turns a tween's progress into an eased value. Evaluate settles both ends itself and passes only
 * what lies between to Shape, which picks the formula and leans on shared helpers for the bounces,
 * the in-out powers and the flashes. The default ease is one variable for the whole program,
 * without a lock, and is looked up at each evaluation, so changing it also affects tweens already
 * running with Unset.
 */
#include "engine/tweens/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK_OVERSHOOT = 1.70158f;
constexpr float BACK_IN_OUT_OVERSHOOT = BACK_OVERSHOOT * 1.525f;
// Used as a factor on ten times the progress: the sine completes a cycle whenever that product
// grows by 3, that is, every 0.3 of the progress.
constexpr float ELASTIC_PERIOD = 2 * PI / 3;
constexpr float ELASTIC_IN_OUT_PERIOD = 2 * PI / 4.5f;
// Odd, so that the last swing ends high.
constexpr int FLASH_SWINGS = 5;

Ease defaultEase = Ease::OutQuad;

// Four parabolas of equal steepness that meet at 1, the floor of the bounce. Their low points
// after the first are 0.75, 0.9375 and 0.984375, so each rebound is a quarter as high as the one
// before.
float OutBounce(float t) {
    constexpr float STRENGTH = 7.5625f;
    constexpr float SPAN = 2.75f;
    if (t < 1 / SPAN) {
        return STRENGTH * t * t;
    }
    if (t < 2 / SPAN) {
        t -= 1.5f / SPAN;
        return STRENGTH * t * t + 0.75f;
    }
    if (t < 2.5f / SPAN) {
        t -= 2.25f / SPAN;
        return STRENGTH * t * t + 0.9375f;
    }
    t -= 2.625f / SPAN;
    return STRENGTH * t * t + 0.984375f;
}

// Two mirrored halves that meet at 0.5: with a power of 2, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOutPower(float t, float power) {
    return t < 0.5f ? std::pow(2, power - 1) * std::pow(t, power) : 1 - std::pow(-2 * t + 2, power) / 2;
}

// Swings between 0 and 1, each swing shaped by `swing`.
template <class Swing>
float Flash(float t, Swing swing) {
    const float phase = t * FLASH_SWINGS;
    // Even swings rise and odd ones fall. At t = 0.3 the phase is 1.5, so swing 1 is halfway down;
    // at 0.5 it is 2.5, and swing 2 is halfway up. Should the phase round up to 5, the odd branch
    // still gives 1.
    const int index = static_cast<int>(phase);
    const float within = swing(phase - static_cast<float>(index));
    return index % 2 == 0 ? within : 1 - within;
}

float Shape(Ease ease, float t) {
    switch (ease) {
    case Ease::Unset:
        // Goes one level deep at most, because the ease passed on is never Unset.
        return Shape(defaultEase == Ease::Unset ? Ease::OutQuad : defaultEase, t);
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * PI / 2);
    case Ease::OutSine:
        return std::sin(t * PI / 2);
    case Ease::InOutSine:
        return -(std::cos(PI * t) - 1) / 2;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return std::pow(t, 4.0f);
    case Ease::OutQuart:
        return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return std::pow(t, 5.0f);
    case Ease::OutQuint:
        return 1 - std::pow(1 - t, 5.0f);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
        // The exponential eases miss their ends slightly: this one would give about 0.001 at 0.
        // The pinned ends in Evaluate make up the difference.
        return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
        return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc:
        // The circular eases need t within [0, 1]; beyond it the root would be of a negative
        // number.
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    case Ease::InElastic:
        return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * ELASTIC_PERIOD);
    case Ease::OutElastic:
        return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * ELASTIC_PERIOD) + 1;
    case Ease::InOutElastic:
        // At t = 0.5 the sine is -1 in both branches, so each gives 0.5 and the halves join
        // without a jump.
        return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * ELASTIC_IN_OUT_PERIOD)) / 2
                        : std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * ELASTIC_IN_OUT_PERIOD) / 2 + 1;
    case Ease::InBack:
        // Negative until t reaches about 0.63, which is the pull back before the move.
        return (BACK_OVERSHOOT + 1) * t * t * t - BACK_OVERSHOOT * t * t;
    case Ease::OutBack:
        return 1 + (BACK_OVERSHOOT + 1) * std::pow(t - 1, 3.0f) + BACK_OVERSHOOT * std::pow(t - 1, 2.0f);
    case Ease::InOutBack:
        return t < 0.5f
                   ? std::pow(2 * t, 2.0f) * ((BACK_IN_OUT_OVERSHOOT + 1) * 2 * t - BACK_IN_OUT_OVERSHOOT) / 2
                   : (std::pow(2 * t - 2, 2.0f) * ((BACK_IN_OUT_OVERSHOOT + 1) * (t * 2 - 2) + BACK_IN_OUT_OVERSHOOT) +
                      2) /
                         2;
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::InFlash:
        return Flash(t, [](float s) { return s * s; });
    case Ease::OutFlash:
        return Flash(t, [](float s) { return 1 - (1 - s) * (1 - s); });
    case Ease::InOutFlash:
        return Flash(t, [](float s) { return InOutPower(s, 2); });
    }
    // Reached only by a value that is none of the enumerators, which then eases linearly.
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Pinned, so that a tween lands exactly on its ends whatever the formula rounds to.
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    return Shape(ease, t);
}

Ease DefaultEase() {
    return defaultEase;
}

void SetDefaultEase(Ease ease) {
    defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease;
}

}  // namespace Engine

#pragma once

#include <boost/describe/enum.hpp>

namespace Engine {

/// How a tween's progress maps to its value. Every ease gives exactly 0 at the start and 1 at the end; Back and
/// Elastic overshoot between, and the Flash eases swing between 0 and 1 several times.
enum class Ease {
    Unset,  // the game-wide default
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InFlash,
    OutFlash,
    InOutFlash,
};
// Templates write eases by name.
BOOST_DESCRIBE_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                    InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
                    InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack,
                    InOutBack, InBounce, OutBounce, InOutBounce, InFlash, OutFlash, InOutFlash)

inline constexpr Ease LAST_EASE = Ease::InOutFlash;

/// The eased value of progress `t` in [0, 1].
float Evaluate(Ease ease, float t);

/// What `Ease::Unset` stands for: OutQuad unless the game sets another at start-up.
Ease DefaultEase();
void SetDefaultEase(Ease ease);

}  // namespace Engine

#pragma once

#include "engine/core/Math.h"
#include "engine/tweens/Property.h"
#include "engine/tweens/PropertyTween.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tween.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class Transform;

enum class PathType { Linear, CatmullRom };

/// Every kind of tween, and control of them by target. A tween of a transform targets it, and ends when it is
/// destroyed; world positions and rotations are read and written as such. Durations are seconds.
namespace Tweens {

/// Any property; a component offers its own with a one-line `Property`.
template <class V>
Tween To(Property<V> property, V end, float duration) {
    auto tween = std::make_shared<PropertyTween<V>>(std::move(property), std::move(end), duration);
    Launch(tween);
    return Tween(tween);
}

/// A number or vector read and written through two functions, as in
/// `Tweens::To([this] { return shown; }, [this](int value) { SetShown(value); }, coins, 0.5f)`.
template <class Getter, class Setter>
Tween To(Getter getter, Setter setter, std::decay_t<std::invoke_result_t<Getter&>> end, float duration) {
    using V = std::decay_t<std::invoke_result_t<Getter&>>;
    return To(Property<V>(std::move(getter), std::move(setter)), std::move(end), duration);
}

Tween Move(Transform& transform, Vector3 end, float duration);
Tween MoveX(Transform& transform, float end, float duration);
Tween MoveY(Transform& transform, float end, float duration);
Tween MoveZ(Transform& transform, float end, float duration);
Tween LocalMove(Transform& transform, Vector3 end, float duration);
Tween LocalMoveX(Transform& transform, float end, float duration);
Tween LocalMoveY(Transform& transform, float end, float duration);
Tween LocalMoveZ(Transform& transform, float end, float duration);

/// To `end` in `jumps` arcs, each `power` high at its top.
Tween Jump(Transform& transform, Vector3 end, float power, int jumps, float duration);

/// Euler angles in degrees. An angle within (-360, 360) turns the shorter way; a larger one turns that far, so that
/// 720 spins twice. Relative angles always turn as far as they say.
Tween Rotate(Transform& transform, Vector3 end, float duration);
Tween LocalRotate(Transform& transform, Vector3 end, float duration);
/// The shortest turn to `end`.
Tween Rotate(Transform& transform, Quaternion end, float duration);
Tween LocalRotate(Transform& transform, Quaternion end, float duration);

Tween Scale(Transform& transform, Vector3 end, float duration);
Tween Scale(Transform& transform, float end, float duration);

Tween Tint(Property<Color> color, Color end, float duration);
/// Only the alpha of a colour.
Tween Fade(Property<Color> color, float alpha, float duration);

/// Out towards `punch` and back, swinging `vibrato` times with less each time; `elasticity` in [0, 1] is how far it
/// swings back past the start. The local position or scale ends where it began.
Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
/// Random offsets up to `strength` on each axis, `vibrato` a second, dying away; it ends where it began.
Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10);
Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10);

/// Through `points` in world space at an even speed, with the default ease, from wherever the transform is when it
/// starts. With a `lookAhead` of 0 or more it also faces the point that far ahead on the path, as a share of the whole.
Tween Path(Transform& transform, std::vector<Vector3> points, float duration, PathType type = PathType::Linear,
           float lookAhead = -1);

/// Nothing for `seconds`: something to append or to await.
Tween Delay(float seconds);
/// Runs `callback` when it plays.
Tween Call(std::function<void()> callback);

/// These reach tweens and sequences at the top, not those inside a sequence, and may be called from any tween's
/// callback.
void Kill(const Tracked& target, bool complete = false);
void Complete(const Tracked& target, bool withCallbacks = true);
void KillAll();
bool IsTweening(const Tracked& target);
/// What the tweens at the top are doing, for a report: how many run, how many of those are paused, and where the
/// one that has run longest stands ("3 running, 0 paused, the oldest at 1.2 of 4.5 s").
std::string Describe();

}  // namespace Tweens

/// Adds the `Tweens` phase to the loop: scaled tweens move by `Time::Delta()`, unscaled ones by
/// `Time::UnscaledDelta()`.
void InstallTweens();

}  // namespace Engine

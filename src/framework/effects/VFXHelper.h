#pragma once

#include "engine/core/Math.h"
#include "engine/tweens/Sequence.h"

namespace Engine {
class Transform;
}

namespace Tavimo::Runtime {

/// Curved flights of objects to their targets.
namespace VFXHelper {

inline constexpr float NICE_PATH_SECONDS = 0.52f;
/// The bend point is this share of the sum of both ends: pulled towards the world's origin, not halfway.
inline constexpr float NICE_PATH_BEND = 0.3f;

/// A sequence that flies `target` to `destination` along a Catmull-Rom curve through a bend point, starting from
/// where `target` is now (not where it is when the sequence reaches the move). Callers append it to their own.
Engine::Sequence DoMoveNicePath(Engine::Transform& target, Engine::Vector3 destination);

}  // namespace VFXHelper

}  // namespace Tavimo::Runtime

/*
 * Builds a single eased move along a three-point curve, with its points fixed at the call.
 */
#include "framework/effects/VFXHelper.h"

#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"

namespace Tavimo::Runtime::VFXHelper {

Engine::Sequence DoMoveNicePath(Engine::Transform& target, Engine::Vector3 destination) {
    const Engine::Vector3 start = target.Position();
    // Ends at x = 2 and x = 4 bend at 0.3 * 6 = 1.8, short of both; their midpoint is 3.
    const Engine::Vector3 bend = NICE_PATH_BEND * (start + destination);
    Engine::Sequence sequence;
    sequence.Append(
        Engine::Tweens::Path(target, {start, bend, destination}, NICE_PATH_SECONDS, Engine::PathType::CatmullRom)
            .SetEase(Engine::Ease::InQuad));
    return sequence;
}

}  // namespace Tavimo::Runtime::VFXHelper

#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Sequence.h"
#include "framework/pools/PoolManagerInGame.h"

namespace Engine {
class Transform;
}

namespace Tavimo::Runtime::Presenter::RewardEffector {

/// The flash where something lands: a sparkle that swells and fades on its own when shown.
class BlinkEffect : public Engine::Component {
protected:
    void OnEnable() override;

    DESCRIBE(BlinkEffect, (), ())
};

class BlinkEffectPool : public PrefabPoolInGame<BlinkEffect> {
    DESCRIBE(BlinkEffectPool, (PrefabPoolInGame<BlinkEffect>), ())
};

struct EffectHelper {
    /// A flash at the transform, beside it under its parent, given back 1.5 s later in real time. Nothing without a
    /// flash pool in the scene.
    static void BlinkImpactEffect(Engine::Transform& transform, float scale);
    /// A shake about the screen axis, `loops` swings to either side of `angle` degrees, ending upright.
    static Engine::Sequence VibrationLockEffect(Engine::Transform& transform, float angle, float duration, int loops);
    /// Up to `zoomScale` and back to 1 in 0.4 s.
    static Engine::Sequence ZoomInOut(Engine::Transform& transform, float zoomScale);
};

}  // namespace Tavimo::Runtime::Presenter::RewardEffector

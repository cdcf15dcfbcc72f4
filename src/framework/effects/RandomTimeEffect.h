#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Tween.h"
#include "engine/world/Animation.h"

#include <string>

namespace Tavimo::Runtime::UI {

/// A tween effect: each call builds and starts one cycle and returns its tween.
class ITweenEffect {
public:
    virtual ~ITweenEffect() = default;
    virtual Engine::Tween GetTween() = 0;
};

class MonoEffect : public Engine::Component, public ITweenEffect {};

/// A quick left-right wiggle about z: out to `targetZ` degrees, six swings between both sides, and back to rest.
class VibrateEffect : public MonoEffect {
public:
    static constexpr int SWINGS = 6;

    Engine::Tween GetTween() override;

protected:
    void OnCreate() override;

private:
    float targetZ = 10;
    float duration = 0.06f;
    Engine::Vector3 targetLeft{0, 0, 0};
    Engine::Vector3 targetRight{0, 0, 0};

    DESCRIBE(VibrateEffect, (), (targetZ, duration))
};

/// Replays an effect now and then while enabled: after `delayTime`, a wait drawn from [`minTime`, `minTime` +
/// `rangeTime`] seconds before each cycle. Switching the object off cuts the cycle short.
class RandomTimeEffect : public Engine::Component {
public:
    /// After ordinary components.
    static constexpr int EXECUTION_ORDER = 100;

    float MaxTime() const { return maxTime; }

protected:
    void OnEnable() override;
    virtual Engine::Routine IEEffect();
    /// One cycle; it ends when the cycle is over.
    virtual Engine::Routine DoEffect() = 0;

    float delayTime = 0;
    float minTime = 0;
    float rangeTime = 0;
    float maxTime = 0;

    DESCRIBE(RandomTimeEffect, (), (delayTime, minTime, rangeTime))
};

/// Each cycle plays the tween of the `MonoEffect` on its object.
class TweenRandomTime : public RandomTimeEffect {
protected:
    void OnCreate() override;
    void OnDisable() override;
    Engine::Routine DoEffect() override;

private:
    Engine::Ref<MonoEffect> monoEffect;
    Engine::Tween tween;

    DESCRIBE(TweenRandomTime, (RandomTimeEffect), ())
};

/// Each cycle plays `animName` from its start and waits `animationTime`; switched off, it rests on the first frame.
class AnimationRandom : public RandomTimeEffect {
protected:
    void OnDisable() override;
    Engine::Routine DoEffect() override;

private:
    Engine::Ref<Engine::World::Animation> animator;
    float animationTime = 1;
    std::string animName;

    DESCRIBE(AnimationRandom, (RandomTimeEffect), (animator, animationTime, animName))
};

/// The effect components that templates may add.
void RegisterEffects();

}  // namespace Tavimo::Runtime::UI

/*
 * Runs effects at random intervals from a routine that each enabling starts. The routine waits,
 * then awaits the subclass's `DoEffect`, so the next wait begins only once a cycle is over. A
 * cycle is either the tween built by the `MonoEffect` on the same object or an animation with a
 * set length.
 */
#include "framework/effects/RandomTimeEffect.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tweens.h"
#include "framework/effects/CameraEffect.h"

namespace Tavimo::Runtime::UI {

void VibrateEffect::OnCreate() {
    targetLeft = {0, 0, targetZ};
    targetRight = {0, 0, -targetZ};
}

Engine::Tween VibrateEffect::GetTween() {
    Engine::Transform& transform = GetTransform();
    // Every wiggle begins at rest, whatever angle an interrupted one left behind.
    transform.SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    Engine::Sequence wiggle;
    wiggle.SetTarget(transform);
    wiggle.Join(Engine::Tweens::LocalRotate(transform, Engine::FromEuler(targetLeft), duration * 0.5f));
    // Six swings, an even number, end back on the left, from where the last half-length leg
    // returns to rest. With `duration` 0.06 the whole takes 0.03 + 6 * 0.06 + 0.03 = 0.42 seconds.
    wiggle.Append(Engine::Tweens::LocalRotate(transform, Engine::FromEuler(targetRight), duration)
                      .SetLoops(SWINGS, Engine::LoopType::Yoyo));
    wiggle.Append(Engine::Tweens::LocalRotate(transform, Engine::Quaternion(1, 0, 0, 0), duration * 0.5f));
    return wiggle;
}

void RandomTimeEffect::OnEnable() {
    // A `minTime` of 2 and a `rangeTime` of 3 give waits of 2 to 5 seconds.
    maxTime = minTime + rangeTime;
    StartRoutine(IEEffect());
}

Engine::Routine RandomTimeEffect::IEEffect() {
    co_await Engine::Seconds(delayTime);
    while (Enabled()) {
        co_await Engine::Seconds(Engine::Random::Range(minTime, maxTime));
        co_await DoEffect();
    }
}

void TweenRandomTime::OnCreate() {
    monoEffect = GetComponent<MonoEffect>();
}

Engine::Routine TweenRandomTime::DoEffect() {
    tween = monoEffect->GetTween();
    co_await tween;
}

void TweenRandomTime::OnDisable() {
    if (tween) {
        tween.Kill();
    }
}

Engine::Routine AnimationRandom::DoEffect() {
    animator->Play(animName);
    co_await Engine::Seconds(animationTime);
}

void AnimationRandom::OnDisable() {
    if (animator && animator->GetObject().ActiveInHierarchy()) {
        animator->Play(animName);
        animator->Sample(0);
    }
}

void RegisterEffects() {
    Engine::Types::Component<CameraEffect::CameraEffect>("CameraEffect");
    Engine::Types::Component<VibrateEffect>("VibrateEffect");
    Engine::Types::Component<TweenRandomTime>("TweenRandomTime", RandomTimeEffect::EXECUTION_ORDER);
    Engine::Types::Component<AnimationRandom>("AnimationRandom", RandomTimeEffect::EXECUTION_ORDER);
}

}  // namespace Tavimo::Runtime::UI

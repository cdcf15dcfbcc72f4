/*
 * Jitters the camera by chasing a new random point around its rest position on each update, then
 * puts it back exactly. `DoEffect` starts or extends a shake and `OnUpdate` plays it, with a
 * radius that shrinks as time runs out.
 */
#include "board/view/CameraShake.h"

#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/world/Camera.h"

#include <algorithm>

namespace Tavimo::Runtime {
namespace {

// Draws from a cube and rejects what lies outside the ball, which keeps the spread even: (0.9,
// 0.9, 0) has squared length 1.62 and is drawn again.
Engine::Vector3 InsideUnitSphere() {
    for (;;) {
        const Engine::Vector3 point{Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f),
                                    Engine::Random::Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) {
            return point;
        }
    }
}

}  // namespace

// `velocity` carries over between calls, so each smoothed value needs its own.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * delta;
    // Stands in for exp(-x): at x = 1 it gives 1 / 2.715, about 0.368.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * delta;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

Engine::Vector3 SmoothDamp(Engine::Vector3 current, Engine::Vector3 target, Engine::Vector3& velocity, float smoothTime,
                           float delta) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, delta),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, delta),
            SmoothDamp(current.z, target.z, velocity.z, smoothTime, delta)};
}

void CameraShake::DoEffect(float duration, float strength) {
    if (!camTransform && Cam()) {
        camTransform = &Cam()->GetTransform();
    }
    if (!camTransform) {
        return;
    }
    shakeDuration = std::max(shakeDuration, duration);
    shakeAmount = std::max(shakeAmount, strength);
    if (!shaking) {
        originalPos = camTransform->LocalPosition();
        shaking = true;
    }
}

void CameraShake::OnUpdate() {
    if (!shaking || !camTransform) {
        return;
    }
    if (shakeDuration <= 0) {
        camTransform->SetLocalPosition(originalPos);
        shaking = false;
        // Leftover speed would otherwise push the first step of the next shake.
        vel2 = {0, 0, 0};
        return;
    }
    const float delta = Engine::Time::Delta();
    const Engine::Vector3 aim = originalPos + InsideUnitSphere() * shakeAmount;
    camTransform->SetLocalPosition(SmoothDamp(camTransform->LocalPosition(), aim, vel2, SMOOTH_SECONDS, delta));
    shakeDuration -= delta;
    // The time left serves as the smoothing time, so the radius fades faster towards the end.
    shakeAmount = SmoothDamp(shakeAmount, 0, vel, std::max(shakeDuration, 0.0f), delta);
}

}  // namespace Tavimo::Runtime

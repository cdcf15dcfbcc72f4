#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "framework/effects/CameraEffect.h"

namespace Tavimo::Runtime {

/// Shakes the camera about where it stood when the shake began. A second call during a shake lengthens and
/// strengthens it without moving that rest position.
class CameraShake : public CameraEffect::MonoCameraEffect {
public:
    static constexpr float SMOOTH_SECONDS = 0.075f;

    void DoEffect(float duration, float strength) override;
    bool Shaking() const { return shaking; }
    float Amount() const { return shakeAmount; }
    Engine::Vector3 RestPosition() const { return originalPos; }

protected:
    void OnUpdate() override;

private:
    Engine::Ref<Engine::Transform> camTransform;
    float shakeDuration = 0;
    float shakeAmount = 0.7f;
    float vel = 0;
    Engine::Vector3 vel2{0, 0, 0};
    static inline bool shaking = false;
    static inline Engine::Vector3 originalPos{0, 0, 0};

    DESCRIBE(CameraShake, (), (shakeAmount))
};

/// A critically damped step of `current` towards `target`, as a spring that never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta);
Engine::Vector3 SmoothDamp(Engine::Vector3 current, Engine::Vector3 target, Engine::Vector3& velocity, float smoothTime,
                           float delta);

}  // namespace Tavimo::Runtime

#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/signals/Notice.h"
#include "engine/tweens/Sequence.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"

#include <functional>

namespace Engine::World {
class Animation;
class ParticleSystem;
}  // namespace Engine::World

namespace Tavimo::Runtime {

/// The hammer model of the level scene, hidden but for its strikes.
class Hammer : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<Hammer> {
public:
    static constexpr const char* HAMMERING_STATE = "Hammering";
    static constexpr float SOUND_AT = 0.59f;
    static constexpr float HIT_AT = 0.71f;
    static constexpr float END_AT = 0.8f;

    /// At the end of every strike.
    static inline Engine::Notice<> OnHammeringCompleted;

    /// Places the model at `position` and returns the strike: the sound at 0.59 s, `whenHammerCompleted` as the head
    /// lands at 0.71 s, the model gone and `OnHammeringCompleted` at 0.8 s.
    Engine::Sequence Hammering(Engine::Vector3 position, std::function<void()> whenHammerCompleted);
    /// For an event of the strike animation.
    void PlayImpactEffect();

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::World::Animation> animator;
    Engine::Ref<Engine::Object> model;
    Engine::Audio hammerAudio;
    Engine::Ref<Engine::World::ParticleSystem> impactEffect;

    DESCRIBE(Hammer, (), (animator, model, hammerAudio, impactEffect, PlayImpactEffect))
};

}  // namespace Tavimo::Runtime

/*
 * Builds the hammer's strike as a timed sequence: show the model and start its animation, play the
 * sound, run the caller's callback at the hit, then hide the model and raise the notice. The
 * caller plays or awaits the returned sequence.
 */
#include "session/boosters/Hammer.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/world/Animation.h"
#include "engine/world/ParticleSystem.h"
#include "framework/audio/IVibration.h"
#include "framework/services/Service.h"

namespace Tavimo::Runtime {

void Hammer::OnCreate() {
    SerializedMonoBehaviourSingleton::OnCreate();
    if (model) {
        model->SetActive(false);
    }
}

Engine::Sequence Hammer::Hammering(Engine::Vector3 position, std::function<void()> whenHammerCompleted) {
    // The steps run later than this call, so they reach the hammer through a reference they can
    // test.
    Engine::Ref<Hammer> self(this);
    Engine::Sequence strike;
    strike.SetLink(*this);
    // The model moves and appears when the sequence plays, not when it is built.
    strike.AppendCallback([self, position] {
        if (!self) {
            return;
        }
        if (self->model) {
            self->model->GetTransform().SetPosition(position);
            self->model->SetActive(true);
        }
        if (self->animator) {
            self->animator->Play(HAMMERING_STATE);
        }
    });
    strike.AppendInterval(SOUND_AT);
    strike.AppendCallback([self] {
        if (self) {
            self->hammerAudio.Play();
        }
        Brackwell::Runtime::Service<Brackwell::Runtime::IVibration>::Impl().Light();
    });
    // Intervals add up, so each is a difference: 0.59 + 0.12 = 0.71 s for the hit, then 0.09 more
    // to 0.8 s.
    strike.AppendInterval(HIT_AT - SOUND_AT);
    strike.AppendCallback(std::move(whenHammerCompleted));
    strike.AppendInterval(END_AT - HIT_AT);
    strike.AppendCallback([self] {
        if (self && self->model) {
            self->model->SetActive(false);
        }
        OnHammeringCompleted();
    });
    return strike;
}

void Hammer::PlayImpactEffect() {
    if (impactEffect) {
        impactEffect->Play();
    }
}

}  // namespace Tavimo::Runtime

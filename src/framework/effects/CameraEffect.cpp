#include "framework/effects/CameraEffect.h"

namespace Tavimo::Runtime::CameraEffect {

void CameraEffect::OnCreate() {
    MonoSingleton::OnCreate();
    if (!mainCam) {
        mainCam = Engine::World::Camera::Main();
    }
    effectsInScene.clear();
    for (MonoCameraEffect* effect : Engine::Scene::FindAll<MonoCameraEffect>()) {
        effectsInScene.emplace_back(effect);
        // One effect a class: of two, the later one found is kept.
        effectsMap[typeid(*effect)] = effect;
        effect->SetCam(mainCam.Get());
    }
}

}  // namespace Tavimo::Runtime::CameraEffect

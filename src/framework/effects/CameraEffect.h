#pragma once

#include "engine/records/Json.h"
#include "engine/records/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/world/Camera.h"
#include "framework/singletons/MonoSingleton.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace Tavimo::Runtime::CameraEffect {

/// An effect that acts on a camera, such as a shake.
class ICameraEffect {
public:
    virtual ~ICameraEffect() = default;
    virtual void SetCam(Engine::World::Camera* camera) = 0;
    /// Starts the effect for `duration` seconds at `strength`.
    virtual void DoEffect(float duration, float strength) = 0;
};

class MonoCameraEffect : public Engine::Component, public ICameraEffect {
public:
    void SetCam(Engine::World::Camera* camera) override { cam = camera; }
    Engine::World::Camera* Cam() const { return cam.Get(); }

protected:
    Engine::Ref<Engine::World::Camera> cam;
};

/// The scene's camera effects, one of each class: those placed in the scene are found when it is created, and any
/// other is made under it on first request. All act on `mainCam`, the scene's main camera unless set.
class CameraEffect : public Pennick::MonoSingleton<CameraEffect> {
public:
    /// The scene's one effect of class `T`, made on first request as a child named after the class's registered
    /// name.
    template <class T>
    T& GetEffect() {
        static_assert(std::is_base_of_v<MonoCameraEffect, T>, "a camera effect derives from MonoCameraEffect");
        if (auto found = effectsMap.find(typeid(T)); found != effectsMap.end() && found->second) {
            return dynamic_cast<T&>(*found->second);
        }
        const Engine::Types::Entry* entry = Engine::Types::Find(typeid(T));
        if (!entry) {
            throw std::logic_error("a camera effect must be registered as a component");
        }
        Engine::Object& object = Engine::Scene::Create(entry->name, &GetObject());
        T& effect = object.AddComponent<T>();
        effect.SetCam(mainCam.Get());
        effectsMap[typeid(T)] = &effect;
        return effect;
    }

    Engine::World::Camera* MainCam() const { return mainCam.Get(); }

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::World::Camera> mainCam;
    std::vector<Engine::Ref<MonoCameraEffect>> effectsInScene;
    std::unordered_map<std::type_index, Engine::Ref<MonoCameraEffect>> effectsMap;

    DESCRIBE(CameraEffect, (), (mainCam))
};

}  // namespace Tavimo::Runtime::CameraEffect

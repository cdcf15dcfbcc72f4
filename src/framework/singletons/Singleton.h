#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"
#include "platform/Log.h"

namespace Brackwell::Runtime::Detail {

/// Whether the object and every ancestor are set active, though the hierarchy may still be switching them on.
inline bool ActiveChain(const Engine::Object& object) {
    for (const Engine::Object* at = &object; at; at = at->Parent()) {
        if (!at->ActiveSelf()) {
            return false;
        }
    }
    return true;
}

/// The one instance of `T`: the registered one, else the first active one in the scene, else a new bare one.
template <class T, bool KEEP>
class SingletonBase : public Engine::Component {
public:
    /// Never empty. A scene without the component gets a bare one, without any values a template would set.
    static T& Instance() {
        if (T* registered = instance.Get()) {
            return *registered;
        }
        // Inactive ones are searched too: a component whose object is being switched on with the scene counts.
        for (T* found : Engine::Scene::FindAll<T>(true)) {
            if (ActiveChain(found->GetObject())) {
                instance = Engine::Ref<T>(found);
                return *found;
            }
        }
        T& made = Engine::Scene::Create("").template AddComponent<T>();
        instance = Engine::Ref<T>(&made);
        return made;
    }

    /// True when no live instance is registered; never searches or creates.
    static bool IsNull() { return !instance; }

protected:
    /// Destroys this duplicate at once when another instance is registered; subclasses that carry on afterwards run
    /// the rest of their own handler all the same.
    void OnCreate() override {
        T* self = static_cast<T*>(this);
        if (instance && instance != self) {
            if constexpr (KEEP) {
                Engine::Scene::DestroyImmediate(GetObject());
            } else {
                Engine::Scene::DestroyImmediate(*this);
            }
            return;
        }
        instance = Engine::Ref<T>(self);
        if constexpr (KEEP) {
            if (GetObject().Parent()) {
                Platform::Log::Warning("{} is not a root object and will not outlive its scene", Name());
            } else {
                Engine::Scene::KeepAcrossLoads(GetObject());
            }
        }
    }

    void OnDestroy() final {
        if (instance == static_cast<T*>(this)) {
            instance = nullptr;
        }
    }

private:
    static inline Engine::Ref<T> instance;
};

}  // namespace Brackwell::Runtime::Detail

/// The one component of `T` in the scene, found or created on first use. A second one destroys itself (its
/// component only) when created. Dies with its scene.
template <class T>
class Singleton : public Brackwell::Runtime::Detail::SingletonBase<T, false> {};

/// Like `Singleton`, but kept across scene loads; a copy in a later scene destroys its whole object when created, so
/// the first one stays with its state.
template <class T>
class SingletonDontDestroy : public Brackwell::Runtime::Detail::SingletonBase<T, true> {};

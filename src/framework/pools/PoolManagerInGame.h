#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

/// Marks a pooled component whose object is destroyed when released rather than kept.
class IDestroyOnRelease {
public:
    virtual ~IDestroyOnRelease() = default;
};

/// A scene's pool of reusable `T` components, one per component type (`Instance()`): released objects wait inactive
/// under the pool's object and are handed out again oldest first. It has no limit and destroys nothing it keeps;
/// an object handed out belongs to the caller until released. Each feature closes it over its own component type
/// and may override the operations. Main thread.
template <class T>
class PoolManagerInGame : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<PoolManagerInGame<T>> {
    static_assert(std::is_base_of_v<Engine::Component, T>, "a pool keeps components");

public:
    /// Nothing here: a pool that knows its template says how to make one.
    virtual T* Get() { return nullptr; }
    /// `Get()`, moved under `parent` keeping its world position.
    virtual T* Get(Engine::Transform* parent) {
        T* got = Get();
        if (got) {
            got->GetObject().SetParent(parent ? &parent->GetObject() : nullptr, true);
        }
        return got;
    }
    /// The object released longest ago, or else a new copy of `prefab` under `parent`; active, under `parent`, at
    /// the world position it had (the caller places it).
    virtual T* Get(T& prefab, Engine::Transform* parent) {
        Engine::Object* parentObject = parent ? &parent->GetObject() : nullptr;
        T* got = TakeWaiting();
        if (!got) {
            Engine::Object& copy = Engine::Templates::Clone(prefab.GetObject(), parentObject);
            got = copy.template GetComponent<T>();
            if (!got) {
                throw std::logic_error("a pool's copy lacks the pooled component");
            }
        }
        got->GetObject().SetActive(true);
        got->GetObject().SetParent(parentObject, true);
        return got;
    }
    /// Keeps `obj` inactive under the pool, or destroys it when its class is an `IDestroyOnRelease`. Releasing an
    /// object that already waits here changes nothing.
    virtual void Release(T& obj) {
        if (dynamic_cast<IDestroyOnRelease*>(&obj)) {
            Engine::Scene::Destroy(obj.GetObject());
            return;
        }
        if (std::find(inactiveObjects.begin(), inactiveObjects.end(), &obj) != inactiveObjects.end()) {
            return;
        }
        obj.GetObject().SetParent(&this->GetObject(), true);
        obj.GetObject().SetActive(false);
        inactiveObjects.emplace_back(&obj);
    }

    /// Objects waiting to be handed out.
    size_t Waiting() const { return inactiveObjects.size(); }

private:
    /// Passes over objects that other code destroyed while they waited.
    T* TakeWaiting() {
        while (!inactiveObjects.empty()) {
            T* waiting = inactiveObjects.front().Get();
            inactiveObjects.pop_front();
            if (waiting) {
                return waiting;
            }
        }
        return nullptr;
    }

    std::deque<Engine::Ref<T>> inactiveObjects;
};

/// A pool that copies its own `prefab`, set by its template: `Get()` leaves the object at the top of the scene.
template <class T>
class PrefabPoolInGame : public PoolManagerInGame<T> {
public:
    using PoolManagerInGame<T>::Get;

    T* Get() override { return Get(*prefab, nullptr); }
    T* Get(Engine::Transform* parent) override { return Get(*prefab, parent); }

private:
    Engine::Ref<T> prefab;

    DESCRIBE(PrefabPoolInGame, (), (prefab))
};

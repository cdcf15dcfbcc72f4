#pragma once

#include "engine/core/Ref.h"

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class Component;
class Object;
class Transform;
class Routine;
class RoutineHandle;

/// What finding a component by a class or an interface needs to know of one component class: where each base that
/// has been asked for lies inside it, or that it has none of that base. The language's cast answers the first time
/// a base is asked of the class, and the answer is kept, so a lookup by class costs an indexed read: scene lookups
/// run in every frame's hot loops. Like the scene, it belongs to the main thread.
class ComponentKind {
public:
    /// A dense number for each class or interface that lookups ask for.
    template <class T>
    static size_t BaseId() {
        static const size_t id = NextBaseId();
        return id;
    }

    /// `component` (of this class) seen as the base numbered `base`; null when it is not one. `probe` casts it, the
    /// first time that base is asked of this class.
    void* Cast(Component* component, size_t base, void* (*probe)(Component*)) {
        if (base < offsets.size() && offsets[base] != UNKNOWN) {
            const std::ptrdiff_t offset = offsets[base];
            return offset == ABSENT ? nullptr : reinterpret_cast<char*>(component) + offset;
        }
        return Learn(component, base, probe);
    }

    /// The one kind of class `T`.
    template <class T>
    static ComponentKind& Of() {
        static ComponentKind kind;
        return kind;
    }

private:
    static constexpr std::ptrdiff_t UNKNOWN = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t ABSENT = PTRDIFF_MIN + 1;

    static size_t NextBaseId();
    void* Learn(Component* component, size_t base, void* (*probe)(Component*));

    std::vector<std::ptrdiff_t> offsets;  // by base id, from the component's start
};

/// A piece of behaviour on a scene object. The object owns it; everything else holds a `Ref`.
///
/// Hooks, in the order the engine calls them: `OnCreate` once, when the object is first active in the hierarchy
/// (inside `Instantiate` when it is active then), directly followed by this component's `OnEnable`; `OnStart` once,
/// before the first `OnUpdate`; `OnUpdate` each frame and `OnFixedUpdate` each fixed step while active and enabled;
/// `OnDisable` when disabled, deactivated or destroyed; `OnDestroy` once, only if `OnCreate` ran. Components run
/// in ascending execution order of their class (see `Types`), then in the order they were enabled. A hook may
/// deactivate or destroy its own object.
class Component : public Tracked {
public:
    ~Component() override = default;

    Engine::Object& GetObject() const { return *object; }
    Engine::Transform& GetTransform() const;
    /// The object's name.
    const std::string& Name() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool ActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    /// This component seen as one of its classes or interfaces; null when it is not one.
    template <class T>
    T* As() {
        using Base = std::remove_cv_t<T>;
        if constexpr (std::is_base_of_v<Base, Component>) {
            return this;
        } else {
            return static_cast<T*>(componentKind->Cast(this, ComponentKind::BaseId<Base>(), &Probe<Base>));
        }
    }
    template <class T>
    const T* As() const {
        return const_cast<Component*>(this)->As<T>();
    }

    /// Runs `routine` until it ends, it is stopped, or this object is deactivated. Its first step runs at once.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops every routine this component started.
    void StopRoutines();

    int ExecutionOrder() const { return executionOrder; }

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class Object;
    friend class Scene;
    friend class SceneRunner;
    friend class ComponentKind;

    template <class T>
    static void* Probe(Component* component) {
        return static_cast<void*>(dynamic_cast<T*>(component));
    }

    /// A component of class `T`, ready to be attached.
    template <class T>
    static std::unique_ptr<T> Make() {
        auto made = std::make_unique<T>();
        static_cast<Component&>(*made).componentKind = &ComponentKind::Of<T>();
        return made;
    }

    ComponentKind* componentKind = nullptr;  // of its own class, set by `Make`
    Engine::Object* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;  // between OnEnable and OnDisable
    int executionOrder = 0;
    uint64_t serial = 0;
    size_t updateSlot = SIZE_MAX;
};

}  // namespace Engine

#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace Engine {

class Object;
class Transform;
class Routine;
class RoutineHandle;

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

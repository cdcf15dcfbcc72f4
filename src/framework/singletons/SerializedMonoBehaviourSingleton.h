#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Brackwell::Runtime {

/// A scene component reachable through `Instance()` while it lives. The first one created wins; a later one stays
/// alive and works, unregistered. Nothing is ever created on demand, so callers test for empty where the scene may
/// lack it. Register subclasses with `EXECUTION_ORDER`, so they update before components of the default order.
template <class T>
class SerializedMonoBehaviourSingleton : public Engine::Component {
public:
    static constexpr int EXECUTION_ORDER = -100;

    /// The registered component, or null.
    static T* Instance() { return instance.Get(); }

protected:
    void OnCreate() override {
        if (!instance) {
            instance = Engine::Ref<T>(static_cast<T*>(this));
        }
    }
    void OnDestroy() override {
        if (instance == static_cast<T*>(this)) {
            instance = nullptr;
        }
    }

private:
    static inline Engine::Ref<T> instance;
};

}  // namespace Brackwell::Runtime

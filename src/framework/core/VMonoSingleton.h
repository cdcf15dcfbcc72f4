#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "framework/sdk/host/VGameObj.h"
#include "platform/Log.h"

#include <concepts>

namespace Veltra::VeltraCore::Scripts::Utils::Singletons {

/// The SDK's one component of `T`, made on the SDK host object at first use and kept across scene loads. A second
/// one removes itself (its component only) when it is created while the first lives. Being created does not make a
/// component the instance: only `Instance` and `SetInstance` choose it. Main thread only.
template <class T>
class VMonoSingleton : public Engine::Component {
public:
    /// Never empty: when none is set, or the one set has been destroyed, the host's component (added if missing).
    static T& Instance() {
        if (T* live = instance.Get()) {
            return *live;
        }
        static_assert(std::derived_from<T, VMonoSingleton<T>>, "T is the singleton's own class");
        T& made = Services::GameObjs::VGameObj::Instance().AddIfNotExist<T>();
        instance = Engine::Ref<T>(&made);
        return made;
    }
    static void SetInstance(T* value) { instance = Engine::Ref<T>(value); }

protected:
    void OnCreate() override {
        if (GetObject().Parent()) {
            Platform::Log::Warning("{} is not a root object and will not outlive its scene", Name());
        } else {
            Engine::Scene::KeepAcrossLoads(GetObject());
        }
        if (T* live = instance.Get(); live && live != static_cast<T*>(this)) {
            Engine::Scene::DestroyImmediate(*this);
        }
    }

private:
    static inline Engine::Ref<T> instance;
};

}  // namespace Veltra::VeltraCore::Scripts::Utils::Singletons

#pragma once

#include "engine/scene/Component.h"
#include "framework/services/Service.h"

namespace Brackwell::Runtime {

/// `IService<>` is what a `ServiceManager` registers and unregisters; `IService<T>` (below) serves `T`.
template <class T = void>
class IService;

template <>
class IService<void> {
public:
    virtual ~IService() = default;
    virtual void Register() = 0;
    virtual void Unregister() = 0;
};

/// Implemented by a component that serves `T` under a `ServiceManager`: it writes nothing itself. Unregistering
/// empties the entry whoever holds it.
template <class T>
class IService : public IService<> {
public:
    void Register() override { Service<T>::Set(dynamic_cast<T*>(this)); }
    void Unregister() override { Service<T>::Set(nullptr); }
};

/// Registers every `IService<>` component on its object and below, inactive ones included, in hierarchy order, when it
/// is created, and unregisters them the same way when it is destroyed.
class ServiceManager : public Engine::Component {
protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Brackwell::Runtime

#pragma once

#include "engine/scene/Component.h"
#include "framework/services/Service.h"

namespace Tavimo::Runtime {

/// A scene component that is the live implementation of `T` from its creation to its destruction. Destroying it
/// empties the registration whichever component holds it then, so of two live ones, destroying either lets the
/// default answer. Subclasses implement `T` themselves (one that does not registers nothing) and call these hooks
/// when they override them.
template <class T>
class MonoService : public Engine::Component {
protected:
    void OnCreate() override { Brackwell::Runtime::Service<T>::Set(dynamic_cast<T*>(this)); }
    void OnDestroy() override { Brackwell::Runtime::Service<T>::Set(nullptr); }
};

}  // namespace Tavimo::Runtime

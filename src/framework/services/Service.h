#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <type_traits>

namespace Brackwell::Runtime {

/// The one access point of a shared service, per interface: the implementation that a scene component registered,
/// or else the interface's default, built once at the entry's first use (a read or a registration) and kept for the
/// rest of the run. Callers read `Impl()` at the moment of use and do not keep it. Main thread only.
///
/// The interface names its default with `using DefaultService = DummyToast;`: a plain class that implements it and
/// can be made with no arguments. That class must be complete wherever the entry is used, so declare it beside the
/// interface or include its header at the end of the interface's.
///
/// The last `Set` wins. A registered scene component that has been destroyed no longer answers; the default does.
template <class T>
class Service {
    static_assert(std::is_polymorphic_v<T> && std::is_abstract_v<T>, "a service type must be an interface");
    static_assert(
        requires { typename T::DefaultService; }, "a service interface must name its DefaultService");
    using Default = typename T::DefaultService;
    static_assert(!std::is_base_of_v<Engine::Tracked, Default>,
                  "the DefaultService of an interface must not be an engine object");
    static_assert(std::is_default_constructible_v<Default>, "a DefaultService needs a public constructor without "
                                                            "arguments");
    static_assert(std::is_base_of_v<T, Default>, "a DefaultService must implement its interface");

public:
    /// Never empty.
    static T& Impl() {
        Slot& slot = TheSlot();
        if (slot.impl && (!slot.tracked || !slot.token.expired())) {
            return *slot.impl;
        }
        return *slot.defaultImpl;
    }

    /// Registers `value`; null removes the registration.
    static void Set(T* value) {
        Slot& slot = TheSlot();
        slot.impl = value;
        const auto* tracked = dynamic_cast<const Engine::Tracked*>(value);
        slot.tracked = tracked != nullptr;
        slot.token = tracked ? tracked->Token() : std::weak_ptr<const void>();
    }

    /// Whether something is registered over the default.
    static bool Registered() { return &Impl() != TheSlot().defaultImpl; }

private:
    struct Slot {
        // Never freed: a default may be reached by others until the process ends.
        T* defaultImpl = new Default();
        T* impl = nullptr;
        bool tracked = false;
        std::weak_ptr<const void> token;
    };

    static Slot& TheSlot() {
        static Slot slot;
        return slot;
    }
};

}  // namespace Brackwell::Runtime

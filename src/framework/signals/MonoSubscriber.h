#pragma once

#include "engine/scene/Component.h"
#include "engine/signals/Signals.h"
#include "framework/signals/ISignal.h"

#include <vector>

namespace Tavimo::Runtime {

namespace Detail {

template <Signal T>
class SignalHandler {
public:
    virtual ~SignalHandler() = default;
    /// True when this subscriber handled the signal; the others hear it either way.
    virtual bool OnSignal(const T& signal) = 0;
};

}  // namespace Detail

/// A scene component that hears one or more signal types from its creation to its destruction, in `OnSignal`. It
/// keeps hearing while disabled or inactive; one whose object never became active never subscribes. Subclasses that
/// override the hooks call these.
template <Signal... T>
class MonoSubscriber : public Engine::Component, public Detail::SignalHandler<T>... {
public:
    using Detail::SignalHandler<T>::OnSignal...;

protected:
    void OnCreate() override { (Subscribe<T>(), ...); }
    void OnDestroy() override {
        for (Engine::Subscription& subscription : subscriptions) {
            subscription.Unsubscribe();
        }
        subscriptions.clear();
    }

private:
    template <Signal One>
    void Subscribe() {
        subscriptions.push_back(Engine::Signals::Subscribe<One>(
            *this, [this](const One& signal) { static_cast<Detail::SignalHandler<One>*>(this)->OnSignal(signal); }));
    }

    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Tavimo::Runtime

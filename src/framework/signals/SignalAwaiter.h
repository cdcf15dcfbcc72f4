#pragma once

#include "engine/routines/Routine.h"
#include "engine/signals/Signals.h"
#include "framework/signals/ISignal.h"

#include <functional>
#include <optional>

namespace Tavimo::Runtime::Clan {

/// Hears every signal of type `T` from its making to `Dispose` (or its end), keeping the latest in `Data`.
template <Signal T>
class SignalAwaiter {
public:
    SignalAwaiter() {
        subscription = Engine::Signals::Subscribe<T>(owner, [this](const T& signal) { OnSignal(signal); });
    }
    SignalAwaiter(const SignalAwaiter&) = delete;
    SignalAwaiter& operator=(const SignalAwaiter&) = delete;
    virtual ~SignalAwaiter() = default;

    bool Received() const { return received; }
    const std::optional<T>& Data() const { return data; }

    /// Stops hearing; `Received` and `Data` keep their values.
    virtual void Dispose() { subscription.Unsubscribe(); }

private:
    bool OnSignal(const T& signal) {
        data = signal;
        received = true;
        return true;
    }

    // Ends the subscription should the awaiter be dropped without `Dispose`, as when its routine is stopped.
    Engine::Tracked owner;
    Engine::Subscription subscription;
    bool received = false;
    std::optional<T> data;
};

class SignalerUtility {
public:
    /// A routine that waits for the next signal of type `T` and hands it to `onSignal`; when several came since the
    /// last frame's check, the latest. Start it, then send the request whose answer is that signal, in the same
    /// step. Answers are not matched to requests: every waiting routine takes the next signal of its type.
    template <Signal T>
    static Engine::Routine WaitUntilReceiveSignal(std::function<void(const T&)> onSignal) {
        SignalAwaiter<T> awaiter;
        co_await Engine::Until([&awaiter] { return awaiter.Received(); });
        onSignal(*awaiter.Data());
        awaiter.Dispose();
    }
};

}  // namespace Tavimo::Runtime::Clan

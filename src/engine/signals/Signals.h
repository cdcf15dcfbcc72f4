#pragma once

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/signals/Handlers.h"

#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

/// The signal bus: any code may broadcast a value, and whoever subscribed to its exact type hears it at once, in
/// subscription order, with the sender when one was given. A subscription ends with its owner, a component or an
/// object, with no code in the owner. Main thread only.
class Signals {
public:
    template <class T>
    static void Broadcast(const T& signal, const Tracked* sender = nullptr) {
        if (auto list = Find<T>()) {
            list->Deliver(signal, sender);
        }
    }

    /// `handler` takes `const T&`, and may take the sender as a `const Tracked*` after it.
    template <class T, class Handler>
    static Subscription Subscribe(const Tracked& owner, Handler handler) {
        if (owner.Destroyed()) {
            return {};
        }
        return Subscribe<T>(owner.Token(), std::move(handler));
    }

    template <class T>
    class NextSignal;

    /// For a routine: `Move move = co_await Signals::Next<Move>();` waits for the next one and copies it. It goes on
    /// in the `Routines` phase after the signal came.
    template <class T>
    static NextSignal<T> Next() {
        return NextSignal<T>();
    }

private:
    template <class T>
    using List = HandlerList<T, const Tracked*>;

    template <class T>
    static std::shared_ptr<List<T>> Find() {
        return std::static_pointer_cast<List<T>>(Lookup(typeid(T), nullptr));
    }

    template <class T, class Handler>
    static Subscription Subscribe(std::weak_ptr<const void> owner, Handler handler) {
        auto list = std::static_pointer_cast<List<T>>(
            Lookup(typeid(T), []() -> std::shared_ptr<HandlerListBase> { return std::make_shared<List<T>>(); }));
        if constexpr (std::is_invocable_v<Handler&, const T&, const Tracked*>) {
            return list->Add(std::move(owner), std::move(handler));
        } else {
            return list->Add(std::move(owner), [handler = std::move(handler)](const T& signal, const Tracked*) mutable {
                handler(signal);
            });
        }
    }

    /// The handlers of one type; made by `make` when there are none yet and `make` is given.
    static std::shared_ptr<HandlerListBase> Lookup(std::type_index type, std::shared_ptr<HandlerListBase> (*make)());
};

template <class T>
class Signals::NextSignal {
public:
    NextSignal() {
        auto weak = std::weak_ptr<State>(state);
        state->subscription = Signals::Subscribe<T>(std::weak_ptr<const void>(state), [weak](const T& signal) {
            const auto alive = weak.lock();
            if (alive && !alive->value) {
                alive->value.emplace(signal);
                alive->subscription.Unsubscribe();
            }
        });
    }

    bool await_ready() const { return state->value.has_value(); }
    void await_suspend(Routine::Handle routine) const {
        Until([state = state] { return state->value.has_value(); }).await_suspend(routine);
    }
    T await_resume() const { return *state->value; }

private:
    struct State {
        std::optional<T> value;
        Subscription subscription;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

/// One-off waits for signals, held by their owner (a member of a component): each wait hears signals of its type until
/// its handler has taken one, and all end with the owner. A handler that returns bool takes the first signal it returns
/// true for; any other takes the first signal, and the wait has ended before it runs.
class SignalWaits {
public:
    template <class T, class Handler>
    std::shared_ptr<Subscription> Once(const Tracked& owner, Handler handler) {
        auto subscription = std::make_shared<Subscription>();
        std::weak_ptr<Subscription> weak = subscription;
        *subscription = Signals::Subscribe<T>(owner, [weak, handler = std::move(handler)](const T& signal) mutable {
            if constexpr (std::is_same_v<std::invoke_result_t<Handler&, const T&>, bool>) {
                if (!handler(signal)) {
                    return;
                }
                if (auto alive = weak.lock()) {
                    alive->Unsubscribe();
                }
            } else {
                if (auto alive = weak.lock()) {
                    alive->Unsubscribe();
                }
                handler(signal);
            }
        });
        std::erase_if(waits, [](const auto& wait) { return !wait->Active(); });
        waits.push_back(subscription);
        return subscription;
    }

private:
    std::vector<std::shared_ptr<Subscription>> waits;
};

}  // namespace Engine

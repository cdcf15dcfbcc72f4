#pragma once

#include "engine/core/Ref.h"
#include "engine/signals/Handlers.h"

#include <memory>

namespace Engine {

/// An event that a class offers, as in `static inline Notice<int> OnCoinsChanged;`, raised with
/// `OnCoinsChanged(coins)`. Each handler has an owner, a component or an object, and ends with it, with no code in
/// the owner. Handlers run in subscription order; see `HandlerList` for what may change during a delivery.
template <class... Args>
class Notice {
public:
    Notice() = default;
    Notice(const Notice&) = delete;
    Notice& operator=(const Notice&) = delete;

    template <class Handler>
    Subscription Subscribe(const Tracked& owner, Handler handler) {
        if (owner.Destroyed()) {
            return {};
        }
        return list->Add(owner.Token(), std::move(handler));
    }
    void Unsubscribe(Subscription& subscription) { subscription.Unsubscribe(); }
    /// Ends every handler of that owner.
    void Unsubscribe(const Tracked& owner) { list->RemoveOwner(owner.Token()); }

    void operator()(const Args&... args) { list->Deliver(args...); }

private:
    std::shared_ptr<HandlerList<Args...>> list = std::make_shared<HandlerList<Args...>>();
};

}  // namespace Engine

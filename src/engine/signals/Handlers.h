#pragma once

#include "platform/Log.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class HandlerListBase;

/// One handler's place in a notice or on the signal bus. Dropping the handle keeps the subscription; only
/// `Unsubscribe` or the end of its owner ends it.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<HandlerListBase> list, uint64_t id) : list(std::move(list)), id(id) {}

    void Unsubscribe();
    /// Still called when its signal comes: neither removed nor outlived by its owner.
    bool Active() const;

private:
    std::weak_ptr<HandlerListBase> list;
    uint64_t id = 0;
};

class HandlerListBase {
public:
    virtual ~HandlerListBase() = default;
    virtual void Remove(uint64_t id) = 0;
    virtual bool Active(uint64_t id) const = 0;
};

/// Handlers in subscription order, each tied to an owner's liveness token. Delivery calls those present when it
/// began, skipping any removed before its turn; handlers may subscribe and unsubscribe meanwhile, and a delivery may
/// start another. An exception in a handler is logged and the next handler still runs. Main thread only.
template <class... Args>
class HandlerList final : public HandlerListBase, public std::enable_shared_from_this<HandlerList<Args...>> {
public:
    using Call = std::function<void(const Args&...)>;

    Subscription Add(std::weak_ptr<const void> owner, Call call) {
        const uint64_t id = nextId++;
        handlers.push_back({id, std::move(owner), std::move(call), false});
        return Subscription(this->weak_from_this(), id);
    }

    void Remove(uint64_t id) override {
        for (Handler& handler : handlers) {
            if (handler.id == id) {
                handler.removed = true;
            }
        }
        Compact();
    }

    void RemoveOwner(const std::weak_ptr<const void>& owner) {
        for (Handler& handler : handlers) {
            if (!handler.owner.owner_before(owner) && !owner.owner_before(handler.owner)) {
                handler.removed = true;
            }
        }
        Compact();
    }

    bool Active(uint64_t id) const override {
        for (const Handler& handler : handlers) {
            if (handler.id == id) {
                return !handler.removed && !handler.owner.expired();
            }
        }
        return false;
    }

    void Deliver(const Args&... args) {
        // A deque keeps references to its elements while handlers are added at its end.
        const auto keepAlive = this->shared_from_this();
        ++delivering;
        const size_t count = handlers.size();
        for (size_t i = 0; i < count; ++i) {
            Handler& handler = handlers[i];
            if (handler.removed || handler.owner.expired()) {
                handler.removed = true;
                continue;
            }
            Platform::Log::Guarded([&] { handler.call(args...); });
        }
        --delivering;
        Compact();
    }

private:
    struct Handler {
        uint64_t id;
        std::weak_ptr<const void> owner;
        Call call;
        bool removed;
    };

    void Compact() {
        if (delivering == 0) {
            std::erase_if(handlers, [](const Handler& handler) { return handler.removed || handler.owner.expired(); });
        }
    }

    std::deque<Handler> handlers;
    uint64_t nextId = 1;
    int delivering = 0;
};

inline void Subscription::Unsubscribe() {
    if (const auto alive = list.lock()) {
        alive->Remove(id);
    }
}

inline bool Subscription::Active() const {
    const auto alive = list.lock();
    return alive && alive->Active(id);
}

}  // namespace Engine

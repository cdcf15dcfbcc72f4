#pragma once

#include "engine/core/Ref.h"
#include "engine/signals/Handlers.h"

#include <memory>
#include <utility>

namespace Net {

/// A process-wide list of handlers for one kind of server answer, for answers that several screens wait for at once
/// and that carry no request id: every handler registered when an answer arrives receives it, whoever asked. Each
/// receiver is its own class, `struct DataReceiverX : Net::DataReceiver<DataReceiverX, ONCE, ScX> {};`. With `ONCE`
/// the list is emptied by every answer, so a handler registered there runs at most once. A handler ends with its
/// owner or its `Unsubscribe`, and runs in registration order. Main thread only.
template <class Self, bool ONCE, class... Args>
class DataReceiver {
public:
    template <class Handler>
    static Engine::Subscription Subscribe(const Engine::Tracked& owner, Handler handler) {
        if (owner.Destroyed()) {
            return {};
        }
        return Handlers()->Add(owner.Token(), std::move(handler));
    }

    /// Hands the answer to every registered handler; nothing happens with none.
    static void ResponseData(const Args&... args) {
        const auto delivering = Handlers();
        if constexpr (ONCE) {
            Handlers() = std::make_shared<Engine::HandlerList<Args...>>();
        }
        delivering->Deliver(args...);
    }

private:
    static std::shared_ptr<Engine::HandlerList<Args...>>& Handlers() {
        static std::shared_ptr<Engine::HandlerList<Args...>> list = std::make_shared<Engine::HandlerList<Args...>>();
        return list;
    }
};

}  // namespace Net

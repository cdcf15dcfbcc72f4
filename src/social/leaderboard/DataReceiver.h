#pragma once

#include "engine/core/Ref.h"
#include "engine/signals/Handlers.h"

#include <memory>
#include <utility>

namespace Tavimo::Runtime::Leaderboard {

/// One static list of answer handlers, for answers that reach whoever waits when they arrive rather than the one who
/// asked. `Tag` tells the receivers apart. A handler ends with its owner or its subscription. When `Once` is set,
/// every handler registered when an answer arrives is dropped as it is handed that answer, so such a handler runs at
/// most once; otherwise handlers stay until they leave. Handlers run in registration order. Main thread only.
template <class Tag, bool Once, class... Args>
class DataReceiver {
public:
    template <class Handler>
    static Engine::Subscription OnDataReceived(const Engine::Tracked& owner, Handler handler) {
        if (owner.Destroyed()) {
            return {};
        }
        return List()->Add(owner.Token(), std::move(handler));
    }

    /// Hands `args` to every handler registered; with none, nothing happens.
    static void ResponseData(const Args&... args) {
        std::shared_ptr<Engine::HandlerList<Args...>> list = List();
        if constexpr (Once) {
            // A fresh list takes whoever registers from now on, the handlers of this answer included.
            List() = std::make_shared<Engine::HandlerList<Args...>>();
        }
        list->Deliver(args...);
    }

private:
    static std::shared_ptr<Engine::HandlerList<Args...>>& List() {
        static std::shared_ptr<Engine::HandlerList<Args...>> list = std::make_shared<Engine::HandlerList<Args...>>();
        return list;
    }
};

}  // namespace Tavimo::Runtime::Leaderboard

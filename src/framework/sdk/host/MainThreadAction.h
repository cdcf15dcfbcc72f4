#pragma once

#include "framework/sdk/actions/UnitAction.h"
#include "framework/sdk/actions/VAction.h"
#include "framework/sdk/host/VThreadService.h"

#include <functional>
#include <memory>
#include <thread>

namespace Veltra::VeltraCore::Scripts::Services::MainThreads {

/// An action whose wrapped action must run on the main thread: `Invoke` runs it at once there, and from any other
/// thread queues it for the main thread's drain. The outcome is the wrapped action's.
template <class T = void>
class MainThreadAction;

template <>
class MainThreadAction<void> : public Utils::VActions::Base::ChainAction {
public:
    explicit MainThreadAction(std::shared_ptr<Utils::VActions::Base::IContinuableAction> baseAction)
        : ChainAction(std::move(baseAction)) {}
    explicit MainThreadAction(std::function<void()> baseAction)
        : MainThreadAction(std::make_shared<Utils::VActions::Variances::Starts::UnitAction<>>(std::move(baseAction))) {}

    void Invoke() override {
        if (VThreadService::OnMainThread()) {
            ChainAction::Invoke();
        } else {
            VThreadService::MainThreadActions().Enqueue(
                std::static_pointer_cast<MainThreadAction<void>>(shared_from_this()));
        }
    }
};

template <class T>
class MainThreadAction : public Utils::VActions::Base::TypedChainAction<MainThreadAction<void>, T> {
public:
    template <Utils::VActions::Base::ContinuableOf<T> Action>
    explicit MainThreadAction(std::shared_ptr<Action> baseAction)
        : Utils::VActions::Base::TypedChainAction<MainThreadAction<void>, T>(std::move(baseAction)) {}
    explicit MainThreadAction(std::function<T()> baseAction)
        : MainThreadAction(std::make_shared<Utils::VActions::Variances::Starts::UnitAction<T>>(std::move(baseAction))) {
    }

    /// Runs the wrapped action on the main thread and waits for it; from another thread that takes at least a frame.
    /// False, with a default result, before the main thread is known. Throws what the wrapped action recorded.
    bool TryInvoke(T& result) {
        if (VThreadService::MainThreadId() == std::thread::id()) {
            result = T{};
            return false;
        }
        this->Invoke();
        while (!this->Done() && !this->Exception()) {
            std::this_thread::yield();
        }
        if (std::exception_ptr failure = this->Exception()) {
            std::rethrow_exception(failure);
        }
        result = this->Result();
        return true;
    }
};

}  // namespace Veltra::VeltraCore::Scripts::Services::MainThreads

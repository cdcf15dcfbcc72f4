#pragma once

#include "framework/sdk/actions/UnitAction.h"
#include "framework/sdk/actions/VAction.h"
#include "net/sdk/VeltraMain.h"

#include <functional>
#include <memory>
#include <thread>

namespace Veltra::VeltraCore::Scripts::Inits {

/// Holds the action it wraps back until the SDK's start-up has succeeded; scheduled before then, it waits in the
/// queue, and if the start-up never succeeds it never runs.
template <class T = void>
class WaitInit;

template <>
class WaitInit<void> : public Utils::VActions::Base::ChainAction {
public:
    explicit WaitInit(std::shared_ptr<Utils::VActions::Base::IContinuableAction> baseAction)
        : ChainAction(std::move(baseAction)) {}
    explicit WaitInit(std::function<void()> action)
        : WaitInit(std::make_shared<Utils::VActions::Variances::Starts::UnitAction<>>(std::move(action))) {}

    bool CanInvoke() const override { return VeltraMain::InitComplete() && ChainAction::CanInvoke(); }
};

template <class T>
class WaitInit : public WaitInit<void>, public Utils::VActions::Base::IVAction<T> {
public:
    template <Utils::VActions::Base::ContinuableOf<T> Action>
    explicit WaitInit(std::shared_ptr<Action> baseAction) : WaitInit<void>(baseAction), typed(baseAction) {}
    explicit WaitInit(std::function<T()> function)
        : WaitInit(std::make_shared<Utils::VActions::Variances::Starts::UnitAction<T>>(std::move(function))) {}

    T Result() const override { return typed->Result(); }

    /// Runs the wrapped action now, in this thread, once the start-up has succeeded.
    bool TryInvoke(T& result) {
        if (!CanInvoke()) {
            result = T{};
            return false;
        }
        Invoke();
        result = Result();
        return true;
    }

    /// Waits for the start-up to succeed, then runs the wrapped action in this thread. Never on the main thread
    /// before the start-up has succeeded: the start-up needs that thread's frames to end.
    T InvokeAndGet() {
        while (!CanInvoke()) {
            std::this_thread::yield();
        }
        Invoke();
        return Result();
    }

private:
    std::shared_ptr<Utils::VActions::Base::IVAction<T>> typed;
};

}  // namespace Veltra::VeltraCore::Scripts::Inits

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
class WaitInit : public Utils::VActions::Base::TypedChainAction<WaitInit<void>, T> {
public:
    template <Utils::VActions::Base::ContinuableOf<T> Action>
    explicit WaitInit(std::shared_ptr<Action> baseAction)
        : Utils::VActions::Base::TypedChainAction<WaitInit<void>, T>(std::move(baseAction)) {}
    explicit WaitInit(std::function<T()> function)
        : WaitInit(std::make_shared<Utils::VActions::Variances::Starts::UnitAction<T>>(std::move(function))) {}

    /// Waits for the start-up to succeed, then runs the wrapped action in this thread. Never on the main thread
    /// before the start-up has succeeded: the start-up needs that thread's frames to end.
    T InvokeAndGet() {
        while (!this->CanInvoke()) {
            std::this_thread::yield();
        }
        this->Invoke();
        return this->Result();
    }
};

}  // namespace Veltra::VeltraCore::Scripts::Inits

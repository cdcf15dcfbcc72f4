#pragma once

#include "framework/sdk/entities/VQueue.h"

#include <atomic>
#include <concepts>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

/// Small units of SDK work. An action runs at once in the caller's thread (`Invoke`), or is handed to the scheduler
/// (`Schedule`), which once a frame looks at the oldest waiting action and, when it may run, runs it on a worker
/// thread. Start actions do the work; chain actions wrap one and add a condition or a thread; end actions wrap one and
/// repeat it. What a wrapper does not add passes through to what it wraps.
///
/// Failures are recorded, not thrown: a failed action has `Exception` set and `Done` false, so a caller waits until
/// one of them holds. Actions are shared between threads: make them with `std::make_shared`.
namespace Veltra::VeltraCore::Scripts::Utils::VActions::Base {

template <class T = void>
class IVAction;

template <>
class IVAction<void> {
public:
    virtual ~IVAction() = default;

    /// The recorded failure, or null.
    virtual std::exception_ptr Exception() const = 0;
    /// True once the work has succeeded.
    virtual bool Done() const = 0;
    virtual void Schedule() = 0;
    virtual void Cancel() = 0;
    virtual void Invoke() = 0;
    virtual bool CanInvoke() const = 0;
};

/// The result of an action that gives one.
template <class T>
class IVAction {
public:
    virtual ~IVAction() = default;
    virtual T Result() const = 0;
};

class VAction : public IVAction<>, public std::enable_shared_from_this<VAction> {
public:
    /// The scheduler's queue, oldest first.
    static Entities::VQueue<std::shared_ptr<VAction>>& ActionQueue();

    /// Runs after the first scene has loaded: starts the scheduler on the SDK host's frame notice.
    static void InitVAction();
    /// One look of the scheduler: the oldest waiting action runs on a worker when it may, else goes to the back.
    static void RunScheduler();

    /// An action may be scheduled more than once.
    void Schedule() override;
    /// Takes the first occurrence off the queue; one already handed to a worker still runs.
    void Cancel() override;
};

/// An action that another may wrap. End actions are not, so nothing wraps them.
class IContinuableAction : public VAction {};

class StartAction : public IContinuableAction {
public:
    bool CanInvoke() const override { return true; }
};

/// Passes everything, `Cancel` included, to the action it wraps.
class ChainAction : public IContinuableAction {
public:
    explicit ChainAction(std::shared_ptr<IContinuableAction> baseAction) : baseAction(std::move(baseAction)) {}

    const std::shared_ptr<IContinuableAction>& BaseAction() const { return baseAction; }

    std::exception_ptr Exception() const override { return baseAction->Exception(); }
    bool Done() const override { return baseAction->Done(); }
    void Cancel() override { baseAction->Cancel(); }
    void Invoke() override { baseAction->Invoke(); }
    bool CanInvoke() const override { return baseAction->CanInvoke(); }

private:
    std::shared_ptr<IContinuableAction> baseAction;
};

/// Passes all but `Cancel` to the action it wraps.
class EndAction : public VAction {
public:
    explicit EndAction(std::shared_ptr<IContinuableAction> baseAction) : baseAction(std::move(baseAction)) {}

    const std::shared_ptr<IContinuableAction>& BaseAction() const { return baseAction; }

    std::exception_ptr Exception() const override { return baseAction->Exception(); }
    bool Done() const override { return baseAction->Done(); }
    void Invoke() override { baseAction->Invoke(); }
    bool CanInvoke() const override { return baseAction->CanInvoke(); }

private:
    std::shared_ptr<IContinuableAction> baseAction;
};

/// How a start action ended, written by the thread that runs it and read by any other.
template <class T = void>
class Outcome {
public:
    void Succeed() { done.store(true, std::memory_order_release); }
    template <class Value>
    void Succeed(Value&& value) {
        {
            std::lock_guard guard(mutex);
            result = std::forward<Value>(value);
        }
        Succeed();
    }
    void Fail(std::exception_ptr error) {
        std::lock_guard guard(mutex);
        exception = std::move(error);
    }

    bool Done() const { return done.load(std::memory_order_acquire); }
    std::exception_ptr Exception() const {
        std::lock_guard guard(mutex);
        return exception;
    }
    /// A default T until it has succeeded.
    template <class U = T>
    U Result() const {
        std::lock_guard guard(mutex);
        return result.value_or(U{});
    }

private:
    struct Nothing {};
    using Stored = std::conditional_t<std::is_void_v<T>, Nothing, T>;

    std::atomic<bool> done = false;
    mutable std::mutex mutex;
    std::exception_ptr exception;
    std::optional<Stored> result;
};

/// Both kinds of a typed action that another may wrap.
template <class A, class T>
concept ContinuableOf = std::derived_from<A, IContinuableAction> && std::derived_from<A, IVAction<T>>;

/// The typed form of the chain action `Untyped`: the same wrapper, which also hands on the result of the typed action
/// it wraps.
template <class Untyped, class T>
class TypedChainAction : public Untyped, public IVAction<T> {
public:
    T Result() const override { return typed->Result(); }

    /// Runs the wrapped action now, in this thread, if the wrapper lets it run; else false, with a default result.
    bool TryInvoke(T& result) {
        if (!this->CanInvoke()) {
            result = T{};
            return false;
        }
        this->Invoke();
        result = Result();
        return true;
    }

protected:
    /// `rest` goes to the untyped wrapper after the action.
    template <ContinuableOf<T> Action, class... Rest>
    explicit TypedChainAction(std::shared_ptr<Action> baseAction, Rest&&... rest)
        : Untyped(baseAction, std::forward<Rest>(rest)...), typed(std::move(baseAction)) {}

private:
    std::shared_ptr<IVAction<T>> typed;
};

}  // namespace Veltra::VeltraCore::Scripts::Utils::VActions::Base

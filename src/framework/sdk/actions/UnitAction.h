/*
 * Starts a chain from a plain function: `Invoke` calls it and records a return as success and a
 * throw as failure. The typed form derives from the untyped one, so it fits wherever that is
 * expected, but it keeps its own function and outcome and overrides the methods that would use the
 * base's.
 */
#pragma once

#include "framework/sdk/actions/VAction.h"

#include <functional>
#include <utility>

namespace Veltra::VeltraCore::Scripts::Utils::VActions::Variances::Starts {

/// Runs a callback. `UnitAction<>` runs one that gives nothing; `UnitAction<T>` keeps what the function gives as
/// `Result`. What the callback throws is recorded, never thrown: `InvokeAndGet` throws it again for its caller.
template <class T = void>
class UnitAction;

template <>
class UnitAction<void> : public Base::StartAction {
public:
    explicit UnitAction(std::function<void()> action) : action(std::move(action)) {}

    std::exception_ptr Exception() const override { return outcome.Exception(); }
    bool Done() const override { return outcome.Done(); }
    void Invoke() override {
        try {
            action();
            outcome.Succeed();
        } catch (...) {
            outcome.Fail(std::current_exception());
        }
    }

protected:
    // For the typed form, which leaves the base's callback empty. Its override of `Invoke` must
    // stay: the base's would call that empty function and record a `bad_function_call`.
    UnitAction() = default;

private:
    std::function<void()> action;
    Base::Outcome<> outcome;
};

template <class T>
class UnitAction : public UnitAction<void>, public Base::IVAction<T> {
public:
    explicit UnitAction(std::function<T()> action) : function(std::move(action)) {}

    std::exception_ptr Exception() const override { return outcome.Exception(); }
    bool Done() const override { return outcome.Done(); }
    void Invoke() override {
        try {
            // The function runs before `Succeed` is entered, so a throw leaves no result behind.
            outcome.Succeed(function());
        } catch (...) {
            outcome.Fail(std::current_exception());
        }
    }
    T Result() const override { return outcome.Result(); }

    T InvokeAndGet() {
        Invoke();
        // Looked at before `Result`, so the caller gets the function's own exception instead of
        // asking for a value that was never set.
        if (std::exception_ptr failure = Exception()) {
            std::rethrow_exception(failure);
        }
        return Result();
    }

private:
    std::function<T()> function;
    Base::Outcome<T> outcome;
};

}  // namespace Veltra::VeltraCore::Scripts::Utils::VActions::Variances::Starts

#pragma once

#include <any>
#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace Veltra::VeltraCore::Scripts::Utils::Sequences::Core {

/// Something stepped one value at a time. `Current` is empty for "nothing".
class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    /// False once there is nothing left.
    virtual bool MoveNext() = 0;
    virtual const std::any& Current() const = 0;
};

/// A stepped routine written as a coroutine: `co_yield nullptr;` yields nothing, `co_yield Other();` yields a nested
/// routine, and any other value is yielded as it is. A routine that throws passes the error to the step that ran it
/// and reports its end at the next step.
class Enumerator final : public IEnumerator {
public:
    struct promise_type {
        std::any current;
        std::exception_ptr exception;

        Enumerator get_return_object() { return Enumerator(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { exception = std::current_exception(); }

        std::suspend_always yield_value(std::nullptr_t) {
            current.reset();
            return {};
        }
        std::suspend_always yield_value(Enumerator&& nested) {
            current = std::shared_ptr<IEnumerator>(std::make_shared<Enumerator>(std::move(nested)));
            return {};
        }
        template <class T>
            requires std::is_base_of_v<IEnumerator, T>
        std::suspend_always yield_value(std::shared_ptr<T> nested) {
            current = std::shared_ptr<IEnumerator>(std::move(nested));
            return {};
        }
        template <class T>
        std::suspend_always yield_value(T&& value) {
            current = std::forward<T>(value);
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Enumerator(Enumerator&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Enumerator& operator=(Enumerator&&) = delete;
    ~Enumerator() override {
        if (handle) {
            handle.destroy();
        }
    }

    bool MoveNext() override {
        if (!handle || handle.done()) {
            return false;
        }
        handle.resume();
        if (std::exception_ptr failure = std::exchange(handle.promise().exception, nullptr)) {
            std::rethrow_exception(failure);
        }
        return !handle.done();
    }
    const std::any& Current() const override { return handle.promise().current; }

private:
    explicit Enumerator(Handle handle) : handle(handle) {}

    Handle handle;
};

}  // namespace Veltra::VeltraCore::Scripts::Utils::Sequences::Core

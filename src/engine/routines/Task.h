#pragma once

#include "engine/routines/Routine.h"
#include "platform/Workers.h"

#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace Engine {

/// The result of work on a worker thread, for a routine to await: `int cells = co_await RunOnPool(CountCells);`.
/// The routine goes on on the main thread in a frame after the work ended (at once when it has ended already), and
/// what the work threw is thrown there. The work runs to its end even if nobody awaits it any more.
template <class T>
class [[nodiscard]] Task {
public:
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    struct State {
        std::atomic<bool> done{false};
        std::optional<Stored> value;
        std::exception_ptr error;
    };

    explicit Task(std::shared_ptr<State> state) : state(std::move(state)) {}

    bool await_ready() const { return state->done.load(std::memory_order_acquire); }
    void await_suspend(Routine::Handle routine) const {
        Until([state = state] { return state->done.load(std::memory_order_acquire); }).await_suspend(routine);
    }
    T await_resume() const {
        if (state->error) {
            std::rethrow_exception(state->error);
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(*state->value);
        }
    }

private:
    std::shared_ptr<State> state;
};

/// Starts `work` on a worker thread now.
template <class Work>
auto RunOnPool(Work work) -> Task<std::invoke_result_t<Work&>> {
    using T = std::invoke_result_t<Work&>;
    auto state = std::make_shared<typename Task<T>::State>();
    Platform::Workers::Run([state, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                state->value.emplace();
            } else {
                state->value.emplace(work());
            }
        } catch (...) {
            state->error = std::current_exception();
        }
        state->done.store(true, std::memory_order_release);
    });
    return Task<T>(std::move(state));
}

}  // namespace Engine

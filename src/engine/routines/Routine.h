#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace Engine {

namespace RoutineDetail {
struct Entry;
}  // namespace RoutineDetail

/// A coroutine that a component runs across frames, as in
///
///     Routine Hint::Pulse() {
///         co_await Until([this] { return board->Idle(); });
///         co_await Seconds(HINT_DELAY_SECONDS);
///         co_await Tweens::PunchScale(GetTransform(), HINT_PUNCH, HINT_PUNCH_SECONDS);
///     }
///
/// It does nothing until `Component::StartRoutine` takes it; its first step then runs at once. A routine may also
/// `co_await` another one: the inner runs to its end and the outer goes on in the same frame, with any exception of
/// the inner thrown again in the outer. A routine ends when its body returns, when it is stopped, when its
/// component is destroyed, or when its object leaves the active hierarchy (not when the component is only
/// disabled). An exception that leaves the routine is logged and ends it. Ended frames are destroyed on the main
/// thread, never while they run.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle routine) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        /// The state of the outermost routine that this one runs in.
        RoutineDetail::Entry* entry = nullptr;
        /// The routine that awaits this one, if any.
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception();
    };

    struct Awaiter {
        Handle inner;

        bool await_ready() const { return !inner || inner.done(); }
        std::coroutine_handle<> await_suspend(Handle outer);
        void await_resume() const;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(handle); }
    Awaiter operator co_await() && { return {handle}; }

    /// Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// What `Component::StartRoutine` returns: a way to stop that routine and to ask whether it still runs. A routine
/// may stop itself; it then ends at its next wait.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineDetail::Entry> entry) : entry(std::move(entry)) {}

    void Stop();
    bool Running() const;

private:
    std::weak_ptr<RoutineDetail::Entry> entry;
};

/// Something a routine waits for. Waits resume in the `Loop::Phase::Routines` phase, never in the frame that the
/// wait began in; end-of-frame waits resume in `Loop::Phase::EndOfFrame`. A wait entered on a worker thread
/// resumes on the main thread.
class [[nodiscard]] Wait {
public:
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Until };

    Wait(Kind kind, double seconds = 0, std::function<bool()> ready = {})
        : kind(kind), seconds(seconds), ready(std::move(ready)) {}

    /// An `Until` whose condition already holds does not wait at all.
    bool await_ready() const;
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}

    Kind kind;
    double seconds;
    std::function<bool()> ready;
};

inline Wait NextFrame() {
    return Wait(Wait::Kind::NextFrame);
}
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}
/// Scaled game time, which stands still while the time scale is 0.
inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}
inline Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}
/// Checked once a frame; a throwing condition ends the routine like any exception.
inline Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Until, 0, std::move(condition));
}
inline Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

/// `co_await ToPool();` goes on on a worker thread, where the routine must touch no scene state;
/// `co_await ToMain();` (or any other wait) brings it back to the main thread in a later frame.
struct ToPool {
    bool await_ready() const;
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}
};

struct ToMain {
    bool await_ready() const;
    void await_suspend(Routine::Handle routine) const { NextFrame().await_suspend(routine); }
    void await_resume() const {}
};

/// Adds the routine phases to the loop.
void InstallRoutines();

}  // namespace Engine

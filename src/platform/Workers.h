#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

/// The game's threads: the main thread, which owns the scene and drains MainQueue once a frame; a shared pool for
/// work that may run in any order; and serial workers for work that must keep its order, such as writing saves.
/// An exception that escapes an action or a job is logged and the thread goes on. Nothing here holds up the exit of
/// the process: a job still running then is cut short, so what must finish is flushed first.
namespace Platform {

/// Actions posted from any thread, run on the main thread in the order they came.
class MainQueue {
public:
    static void Post(std::function<void()> action);
    /// Runs the oldest action, if there is one. Returns whether there was.
    static bool RunOne();
    /// Runs the actions posted before the call; those that they post wait for the next call, so that an action that
    /// posts itself again cannot hold up a frame. Returns how many ran.
    static size_t RunAll();
};

/// A fixed pool of threads for independent jobs.
class Workers {
public:
    static constexpr size_t THREAD_COUNT = 4;

    static void Run(std::function<void()> job);
    /// Runs `job(0)` to `job(count - 1)` on the pool and on the calling thread at once, and returns when every one
    /// has run. The caller takes its share whatever the pool is doing, so this never waits on queued work; `job`
    /// must not throw, and may run on any thread, so it touches only what it alone writes.
    static void ForEach(size_t count, const std::function<void(size_t)>& job);
};

/// Jobs run one at a time on a thread of their own, in the order they were posted. Destroying the worker lets its
/// thread finish the jobs already posted, without waiting for them.
class SerialWorker {
public:
    SerialWorker();
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    void Post(std::function<void()> job);
    /// Waits until every job posted so far has run, but never longer than `timeout`. Returns whether they all ran.
    bool Flush(std::chrono::milliseconds timeout);

private:
    struct State;

    std::shared_ptr<State> state;
};

}  // namespace Platform

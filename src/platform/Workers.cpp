#include "platform/Workers.h"

#include "platform/Log.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Platform {
namespace {

/// A queue of jobs that threads wait on.
struct JobQueue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    bool busy = false;
    bool stopping = false;

    void Push(std::function<void()> job) {
        {
            const std::scoped_lock lock(mutex);
            jobs.push_back(std::move(job));
        }
        changed.notify_all();
    }

    // Runs jobs until the queue is stopping and empty.
    void Serve() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (jobs.empty()) {
                return;
            }
            std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            busy = true;
            lock.unlock();
            Log::Guarded(job);
            // Destroyed before the lock is taken again: its captures may post new jobs as they go.
            job = nullptr;
            lock.lock();
            busy = false;
            changed.notify_all();
        }
    }
};

JobQueue& TheMainQueue() {
    // Never destroyed: workers may post while the process exits.
    static auto* queue = new JobQueue;
    return *queue;
}

JobQueue& ThePool() {
    // Never destroyed, and its threads are detached: a job blocked at exit must not keep the process alive.
    static JobQueue* pool = [] {
        auto* queue = new JobQueue;
        for (size_t i = 0; i < Workers::THREAD_COUNT; ++i) {
            std::thread([queue] { queue->Serve(); }).detach();
        }
        return queue;
    }();
    return *pool;
}

}  // namespace

void MainQueue::Post(std::function<void()> action) {
    TheMainQueue().Push(std::move(action));
}

bool MainQueue::RunOne() {
    JobQueue& queue = TheMainQueue();
    std::function<void()> action;
    {
        const std::scoped_lock lock(queue.mutex);
        if (queue.jobs.empty()) {
            return false;
        }
        action = std::move(queue.jobs.front());
        queue.jobs.pop_front();
    }
    Log::Guarded(action);
    return true;
}

size_t MainQueue::RunAll() {
    JobQueue& queue = TheMainQueue();
    {
        // Most frames find nothing, and even an empty deque takes memory.
        const std::scoped_lock lock(queue.mutex);
        if (queue.jobs.empty()) {
            return 0;
        }
    }
    std::deque<std::function<void()>> actions;
    {
        const std::scoped_lock lock(queue.mutex);
        actions.swap(queue.jobs);
    }
    for (auto& action : actions) {
        Log::Guarded(action);
    }
    return actions.size();
}

void Workers::Run(std::function<void()> job) {
    ThePool().Push(std::move(job));
}

void Workers::ForEach(size_t count, const std::function<void(size_t)>& job) {
    if (count == 0) {
        return;
    }
    // Shared with the pool's threads: one that starts after the last item was taken finds nothing left to do.
    struct Shared {
        std::function<void(size_t)> job;
        size_t count;
        std::atomic<size_t> next{0};
        std::mutex mutex;
        std::condition_variable finished;
        size_t done = 0;

        void Work() {
            size_t ran = 0;
            for (size_t item; (item = next.fetch_add(1)) < count; ++ran) {
                job(item);
            }
            if (ran > 0) {
                const std::scoped_lock lock(mutex);
                done += ran;
                if (done == count) {
                    finished.notify_all();
                }
            }
        }
    };
    auto shared = std::make_shared<Shared>();
    shared->job = job;
    shared->count = count;
    for (size_t i = 0; i + 1 < count && i < THREAD_COUNT; ++i) {
        Run([shared] { shared->Work(); });
    }
    shared->Work();
    std::unique_lock lock(shared->mutex);
    shared->finished.wait(lock, [&] { return shared->done == count; });
}

struct SerialWorker::State : JobQueue {};

SerialWorker::SerialWorker() : state(std::make_shared<State>()) {
    std::thread([state = state] { state->Serve(); }).detach();
}

SerialWorker::~SerialWorker() {
    {
        const std::scoped_lock lock(state->mutex);
        state->stopping = true;
    }
    state->changed.notify_all();
}

void SerialWorker::Post(std::function<void()> job) {
    state->Push(std::move(job));
}

bool SerialWorker::Flush(std::chrono::milliseconds timeout) {
    std::unique_lock lock(state->mutex);
    return state->changed.wait_for(lock, timeout, [this] { return state->jobs.empty() && !state->busy; });
}

}  // namespace Platform

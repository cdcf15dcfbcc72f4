/*
 * Keeps a first-in, first-out queue of jobs, which `Later` fills and `RunSome` drains within a
 * time budget.
 */
#include "engine/ui/Warmup.h"

#include "platform/Log.h"

#include <chrono>
#include <deque>

namespace Engine::UI::Warmup {
namespace {

std::deque<std::function<void()>>& Jobs() {
    static std::deque<std::function<void()>> jobs;
    return jobs;
}

}  // namespace

void Later(std::function<void()> job) {
    Jobs().push_back(std::move(job));
}

size_t Pending() {
    return Jobs().size();
}

void RunSome() {
    auto& jobs = Jobs();
    const auto start = std::chrono::steady_clock::now();
    const auto budget = std::chrono::duration<double>(FRAME_BUDGET_SECONDS);
    // The clock is read between jobs, so a started job always finishes.
    while (!jobs.empty() && std::chrono::steady_clock::now() - start < budget) {
        // Taken off the queue before it runs, so a job may call `Later`.
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        Platform::Log::Guarded(job);
    }
}

}  // namespace Engine::UI::Warmup

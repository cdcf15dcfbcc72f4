#include "providers/analytics/IAnalyticsSdk.h"

#include "platform/Workers.h"

#include <fmt/format.h>

#include <random>

namespace Tavimo::Providers {
namespace {

constexpr std::string_view TOKEN_PREFIX = "desktop-";

/// Answers from a worker once the main thread has moved on to its next frame, as the phone's SDK would.
void Later(std::function<void()> answer) {
    Platform::MainQueue::Post([answer = std::move(answer)]() mutable { Platform::Workers::Run(std::move(answer)); });
}

}  // namespace

void DesktopAnalyticsSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    Later([done = std::move(done)] { done(DependencyStatus::Available); });
}

void DesktopAnalyticsSdk::SetCrashCollectionEnabled(bool enabled) {
    crashCollection.store(enabled);
}

void DesktopAnalyticsSdk::GetToken(std::function<void(std::optional<std::string> token, std::string error)> done) {
    // Not from the game's generator, which belongs to the main thread and would make every seeded run alike.
    std::random_device entropy;
    const std::string token = fmt::format("{}{:08x}{:08x}", TOKEN_PREFIX, entropy(), entropy());
    Later([done = std::move(done), token] { done(token, ""); });
}

void DesktopAnalyticsSdk::LogEvent(const std::string& name, std::vector<Parameter> parameters) {
    const std::lock_guard lock(mutex);
    if (events.size() == KEPT_EVENTS) {
        events.erase(events.begin());
    }
    events.push_back({name, std::move(parameters)});
}

std::vector<DesktopAnalyticsSdk::Event> DesktopAnalyticsSdk::Events() const {
    const std::lock_guard lock(mutex);
    return events;
}

}  // namespace Tavimo::Providers

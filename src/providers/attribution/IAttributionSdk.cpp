/*
 * Answers attribution calls within the process: `InitSDK` stores the receiver, `StartSDK` later
 * hands it a fixed organic result, and sent events are logged and kept. `InitSDK` must come first,
 * or `StartSDK` returns without an answer.
 */
#include "providers/attribution/IAttributionSdk.h"

#include "platform/Log.h"
#include "platform/Workers.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <random>

namespace Tavimo::Providers {

void DesktopAttributionSdk::InitSDK(const std::string&, const std::string&, ConversionReceiver conversionReceiver) {
    receiver = std::move(conversionReceiver);
}

void DesktopAttributionSdk::StartSDK() {
    if (!receiver.onConversionDataSuccess) {
        return;
    }
    // Posted from the next frame's queue, so the answer never comes inside the caller's own frame.
    Platform::MainQueue::Post([answer = receiver.onConversionDataSuccess]() {
        Platform::MainQueue::Post([answer] { answer(CONVERSION_DATA); });
    });
}

std::string DesktopAttributionSdk::GetAppsFlyerId() {
    // Made on the first call and kept in memory, so later calls on this object return the same id.
    if (installId.empty()) {
        std::random_device entropy;
        installId = fmt::format("desktop-{:08x}{:08x}", entropy(), entropy());
    }
    return installId;
}

void DesktopAttributionSdk::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    Platform::Log::Info("Attribution event {} {}", name, values);
    Keep(sentEvents, {name, values});
}

}  // namespace Tavimo::Providers

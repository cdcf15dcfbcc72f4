/*
 * Reads the current time and converts dates to text and back, keeping no state of its own.
 */
#include "framework/sdk/store/VTime.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>

namespace Veltra::VeltraCore::Scripts::Repositories::VTime {

int64_t CurrentTimeMillis() {
    return Platform::Clock::UtcNow().ToUnixMilliseconds();
}

int64_t CurrentTimeSec() {
    return Platform::Clock::UtcNow().ToUnixSeconds();
}

int64_t CurrentTimeNano() {
    // Bypasses `Platform::Clock`, so a virtual clock does not move it; only the difference between
    // two readings means anything, as the steady clock's starting point is unspecified.
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(sinceStart).count();
}

std::string DateToString(const Platform::DateTime& dateTime) {
    return fmt::format("{:04}-{:02}-{:02}", dateTime.Year(), dateTime.Month(), dateTime.Day());
}

Platform::DateTime StringToDate(std::string_view dateStr) {
    if (auto date = Platform::DateTime::ParseIso(dateStr)) {
        return *date;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a date", dateStr));
}

}  // namespace Veltra::VeltraCore::Scripts::Repositories::VTime

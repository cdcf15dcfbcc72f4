#pragma once

#include "platform/Time.h"

#include <cstdint>
#include <string>
#include <string_view>

/// Unix time and date texts for the SDK. The current time comes from the game's one clock, so a virtual clock moves
/// it too.
namespace Veltra::VeltraCore::Scripts::Repositories::VTime {

inline constexpr int64_t MILLISECONDS_PER_DAY = 86'400'000;

int64_t CurrentTimeMillis();
int64_t CurrentTimeSec();
/// A monotonic count in nanoseconds, for measuring how long something took; it says nothing of the date.
int64_t CurrentTimeNano();

/// "2024-03-05"; the time of day is dropped.
std::string DateToString(const Platform::DateTime& dateTime);
/// Reads "2024-03-05" and the ISO forms that `DateTime::ParseIso` knows. Throws std::invalid_argument otherwise.
Platform::DateTime StringToDate(std::string_view dateStr);
/// Whole days in so many milliseconds.
constexpr int64_t DateSinceEpoch(int64_t millisSec) {
    return millisSec / MILLISECONDS_PER_DAY;
}

}  // namespace Veltra::VeltraCore::Scripts::Repositories::VTime

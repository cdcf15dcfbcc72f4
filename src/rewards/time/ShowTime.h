#pragma once

#include "platform/Time.h"

#include <string>

namespace TimeUtility {

/// The remaining-time texts: "2D", "2D:05H", "05H:03M", "04M:09S".
struct ShowTime {
    static std::string GetDay(Platform::TimeSpan span);
    static std::string GetDayHour(Platform::TimeSpan span);
    static std::string GetHourMinutes(Platform::TimeSpan span);
    static std::string GetMinutesSeconds(Platform::TimeSpan span);
};

/// The same texts with suffixes of the caller's ("2d:05h" from "d" and "h").
struct ShowSuffixTime {
    std::string daySuffix;
    std::string hourSuffix;
    std::string minuteSuffix;
    std::string secondSuffix;

    std::string GetDay(Platform::TimeSpan span) const;
    std::string GetDayHour(Platform::TimeSpan span) const;
    std::string GetHourMinutes(Platform::TimeSpan span) const;
    std::string GetMinutesSeconds(Platform::TimeSpan span) const;
};

}  // namespace TimeUtility

#pragma once

#include "net/userdata/DateTimeData.h"
#include "platform/Time.h"

#include <string>
#include <string_view>

/// The time helpers every timed feature shares. All time comes from the device clock, never from the server. Day and
/// week numbers count UTC days from a Monday, so they change at 00:00 UTC, not at local midnight.
namespace TimeUtility {

/// A stored date plus an amount, after the same mending of impossible fields as `DateTimeData::ToDateTime`.
struct DateTimeDataExtension {
    static Platform::DateTime AddMinutes(DateTimeData& data, double minutes);
    static Platform::DateTime AddHours(DateTimeData& data, double hours);
    static Platform::DateTime AddDays(DateTimeData& data, double days);
};

/// Days on the device's local clock.
struct DayEventScheduler {
    static Platform::DateTime GetStartOfDay(const Platform::DateTime& date) { return date.Date(); }
    /// The last tick of that day.
    static Platform::DateTime GetEndOfDay(const Platform::DateTime& date);
    /// Until the end of the local day.
    static Platform::TimeSpan GetCurrentTimeRemain();
    static Platform::TimeSpan GetCurrentTimeRemain(const Platform::DateTime& endTime);
};

/// Days and weeks on the UTC clock, counted from `FirstTimeOfWeek`.
struct WeekEventScheduler {
    /// 1799-08-12 00:00 UTC, a Monday.
    static const Platform::DateTime FirstTimeOfWeek;

    static int GetDaySinceStart();
    static int GetWeekSinceStart() { return GetDaySinceStart() / 7; }
    static Platform::DateTime GetStartOfWeek() { return GetStartOfWeek(GetWeekSinceStart()); }
    static Platform::DateTime GetStartOfWeek(int recentWeek);
    /// The next Monday 00:00 UTC.
    static Platform::DateTime GetEndOfWeek() { return GetEndOfWeek(GetWeekSinceStart()); }
    static Platform::DateTime GetEndOfWeek(int recentWeek);
    static Platform::TimeSpan GetTimeRemain() { return GetEndOfWeek() - Platform::Clock::UtcNow(); }
    static Platform::TimeSpan GetTimeRemain(const Platform::DateTime& endTime) {
        return endTime - Platform::Clock::UtcNow();
    }
    static Platform::TimeSpan GetTimeRemain(int recentWeek) {
        return GetEndOfWeek(recentWeek) - Platform::Clock::UtcNow();
    }
    static Platform::TimeSpan GetTimePassed() { return Platform::Clock::UtcNow() - GetStartOfWeek(); }
    static Platform::TimeSpan GetTimePassed(const Platform::DateTime& startTime) {
        return Platform::Clock::UtcNow() - startTime;
    }
    static Platform::TimeSpan GetTimePassed(int recentWeek) {
        return Platform::Clock::UtcNow() - GetStartOfWeek(recentWeek);
    }
    /// Whether the week stored under the key (-1 when none) differs from this one; stores nothing.
    static bool IsChangeWeek(const std::string& recentWeekKey, int& week);
    /// Stores this week under the key, and is true once per new week; the first call on a device is false.
    static bool IsChangeWeek(const std::string& recentWeekKey);
};

struct TimeConverter {
    /// "45m", "2h" or "1h30m" with the suffixes "h" and "m".
    static std::string MinutesToHM(int minutes, const std::string& hourSuffix, const std::string& minutesSuffix);
    /// Exactly "MM/dd/yyyy". A text in any other form is logged and gives 0001-01-01 with `canParse` false.
    static Platform::DateTime ParseStringToDate(std::string_view dateString, bool& canParse);
};

}  // namespace TimeUtility

/*
 * Turns a platform time into six stored numbers and back, mending numbers that name no real date.
 * The constructors here all end in the one taking six numbers. ToDateTime repairs the members
 * themselves before building its result, so later reads see the mended values.
 */
#include "net/userdata/DateTimeData.h"

#include <algorithm>

namespace TimeUtility {
namespace {

constexpr int LAST_MONTH = 12;
constexpr int LONGEST_MONTH = 31;
constexpr int HOURS_PER_DAY = 24;
constexpr int MINUTES_PER_HOUR = 60;

bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysIn(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : DAYS[month - 1];
}

}  // namespace

DateTimeData::DateTimeData() : DateTimeData(Platform::Clock::UtcNow()) {}

DateTimeData::DateTimeData(int years, int months, int days, int hours, int minutes, int seconds)
    : years(years), months(months), days(days), hours(hours), minutes(minutes), seconds(seconds) {}

DateTimeData::DateTimeData(const Platform::DateTime& time)
    : DateTimeData(time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second()) {}

Platform::DateTime DateTimeData::ToDateTime(Platform::DateTimeKind kind) {
    if (years <= 0) {
        years = 1;
    }
    if (days < 1 || days > LONGEST_MONTH) {
        days = 1;
    }
    if (months < 1 || months > LAST_MONTH) {
        months = 1;
    }
    years = std::min(years, 9999);
    // Must follow the year and month repairs, since DaysIn indexes its table by month and needs
    // the year for February: day 31 becomes 28 in February 2023 and 29 in February 2024.
    days = std::min(days, DaysIn(years, months));
    hours = std::clamp(hours, 0, HOURS_PER_DAY - 1);
    minutes = std::clamp(minutes, 0, MINUTES_PER_HOUR - 1);
    seconds = std::clamp(seconds, 0, MINUTES_PER_HOUR - 1);
    return Platform::DateTime(years, months, days, hours, minutes, seconds, 0, kind);
}

}  // namespace TimeUtility

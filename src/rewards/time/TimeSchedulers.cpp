/*
 * Does the shared date arithmetic: day ends on the local clock, week numbers and bounds on the UTC
 * clock, and conversions between times and text. The week functions build on one another, from
 * days since the fixed first Monday to a week number and back to that week's start. The stored
 * week number is what lets IsChangeWeek notice a new week between runs.
 */
#include "rewards/time/TimeSchedulers.h"

#include "framework/resources/Resource.h"
#include "platform/Log.h"

#include <fmt/format.h>

#include <charconv>
#include <climits>
#include <stdexcept>

namespace TimeUtility {
namespace {

constexpr int DAYS_PER_WEEK = 7;
constexpr int MINUTES_PER_HOUR = 60;
// No week counted from FirstTimeOfWeek up to now is negative, so this default differs from the
// current week.
constexpr int NO_WEEK = -1;

/// The digits of `text` from `at`, exactly `count` of them.
bool ReadDigits(std::string_view text, size_t at, size_t count, int& value) {
    // The range is checked before any character is read, and on failure `value` keeps what it had.
    if (at + count > text.size()) {
        return false;
    }
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    // Only digits get this far, and callers ask for at most four, so the conversion cannot fail or
    // overflow.
    std::from_chars(text.data() + at, text.data() + at + count, value);
    return true;
}

}  // namespace

const Platform::DateTime WeekEventScheduler::FirstTimeOfWeek(1799, 8, 12, 0, 0, 0, 0, Platform::DateTimeKind::Utc);

Platform::DateTime DateTimeDataExtension::AddMinutes(DateTimeData& data, double minutes) {
    return data.ToDateTime() + Platform::TimeSpan::FromMinutes(minutes);
}

Platform::DateTime DateTimeDataExtension::AddHours(DateTimeData& data, double hours) {
    return data.ToDateTime() + Platform::TimeSpan::FromHours(hours);
}

Platform::DateTime DateTimeDataExtension::AddDays(DateTimeData& data, double days) {
    return data.ToDateTime() + Platform::TimeSpan::FromDays(days);
}

// One tick short of a full day keeps the result on the same date; a whole day would give the next
// midnight.
Platform::DateTime DayEventScheduler::GetEndOfDay(const Platform::DateTime& date) {
    return date.Date() + Platform::TimeSpan(Platform::TimeSpan::TICKS_PER_DAY - 1);
}

// The clock is read once, so that the end and the time taken from it belong to the same day even
// at midnight.
Platform::TimeSpan DayEventScheduler::GetCurrentTimeRemain() {
    const Platform::DateTime now = Platform::Clock::Now();
    return GetEndOfDay(now) - now;
}

// Expects an end in local time, such as GetEndOfDay gives for the local now.
Platform::TimeSpan DayEventScheduler::GetCurrentTimeRemain(const Platform::DateTime& endTime) {
    return endTime - Platform::Clock::Now();
}

int WeekEventScheduler::GetDaySinceStart() {
    return static_cast<int>((Platform::Clock::UtcNow() - FirstTimeOfWeek).Days());
}

// Week 0 starts on the first Monday itself; week 2 starts 14 days later, on 1799-08-26.
Platform::DateTime WeekEventScheduler::GetStartOfWeek(int recentWeek) {
    return FirstTimeOfWeek + Platform::TimeSpan(Platform::TimeSpan::TICKS_PER_DAY * DAYS_PER_WEEK * recentWeek);
}

// A week ends at the moment the next one starts, so week 2 ends at 00:00 on 1799-09-02, which
// already belongs to week 3.
Platform::DateTime WeekEventScheduler::GetEndOfWeek(int recentWeek) {
    return GetStartOfWeek(recentWeek + 1);
}

bool WeekEventScheduler::IsChangeWeek(const std::string& recentWeekKey, int& week) {
    week = GetWeekSinceStart();
    return Brackwell::Runtime::Resource<int>::Load(recentWeekKey, NO_WEEK) != week;
}

bool WeekEventScheduler::IsChangeWeek(const std::string& recentWeekKey) {
    const int week = GetWeekSinceStart();
    // INT_MIN marks a key with nothing stored, so a first call can be told from a change of week.
    const int stored = Brackwell::Runtime::Resource<int>::Load(recentWeekKey, INT_MIN);
    if (stored == week) {
        return false;
    }
    // Saving before the return makes the next call in the same week false. With 100 stored and 101
    // current, this call saves 101 and gives true.
    Brackwell::Runtime::Resource<int>::Save(recentWeekKey, week);
    return stored != INT_MIN;
}

std::string TimeConverter::MinutesToHM(int minutes, const std::string& hourSuffix, const std::string& minutesSuffix) {
    if (minutes < MINUTES_PER_HOUR) {
        return fmt::format("{}{}", minutes, minutesSuffix);
    }
    if (minutes % MINUTES_PER_HOUR == 0) {
        return fmt::format("{}{}", minutes / MINUTES_PER_HOUR, hourSuffix);
    }
    // The minutes are padded to two digits here: 65 gives 1 and 05, as in "1h05m".
    return fmt::format("{}{}{:02}{}", minutes / MINUTES_PER_HOUR, hourSuffix, minutes % MINUTES_PER_HOUR,
                       minutesSuffix);
}

Platform::DateTime TimeConverter::ParseStringToDate(std::string_view dateString, bool& canParse) {
    int month = 0;
    int day = 0;
    int year = 0;
    canParse = false;
    // The length is tested first, so the indexing after it stays within the text. "03/07/2024"
    // gives month 3, day 7 and year 2024.
    const bool shaped = dateString.size() == 10 && dateString[2] == '/' && dateString[5] == '/' &&
                        ReadDigits(dateString, 0, 2, month) && ReadDigits(dateString, 3, 2, day) &&
                        ReadDigits(dateString, 6, 4, year);
    try {
        if (!shaped) {
            // Thrown so that a wrong shape and an invalid_argument from the date constructor end
            // in the same handler, which logs them.
            throw std::invalid_argument(fmt::format("\"{}\" is not a date of the form MM/dd/yyyy", dateString));
        }
        const Platform::DateTime date(year, month, day);
        // Set only once the date has been built, so a throwing constructor leaves it false.
        canParse = true;
        return date;
    } catch (const std::invalid_argument& error) {
        Platform::Log::Error("{}", error.what());
        return Platform::DateTime::MinValue;
    }
}

}  // namespace TimeUtility

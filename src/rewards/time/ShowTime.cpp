/*
 * Formats a remaining span as short text; the fixed-letter functions go through one shared
 * ShowSuffixTime, so both forms keep the same layout.
 */
#include "rewards/time/ShowTime.h"

#include <fmt/format.h>

namespace TimeUtility {
namespace {

const ShowSuffixTime LETTERS{"D", "H", "M", "S"};

}  // namespace

std::string ShowTime::GetDay(Platform::TimeSpan span) {
    return LETTERS.GetDay(span);
}

std::string ShowTime::GetDayHour(Platform::TimeSpan span) {
    return LETTERS.GetDayHour(span);
}

std::string ShowTime::GetHourMinutes(Platform::TimeSpan span) {
    return LETTERS.GetHourMinutes(span);
}

std::string ShowTime::GetMinutesSeconds(Platform::TimeSpan span) {
    return LETTERS.GetMinutesSeconds(span);
}

std::string ShowSuffixTime::GetDay(Platform::TimeSpan span) const {
    return fmt::format("{}{}", span.Days(), daySuffix);
}

std::string ShowSuffixTime::GetDayHour(Platform::TimeSpan span) const {
    return fmt::format("{}{}:{:02}{}", span.Days(), daySuffix, span.Hours(), hourSuffix);
}

// Hours() is the part within the day: 1 day 3 hours 7 minutes gives 03H:07M. The countdown turns
// to this text once less than a day is left.
std::string ShowSuffixTime::GetHourMinutes(Platform::TimeSpan span) const {
    return fmt::format("{:02}{}:{:02}{}", span.Hours(), hourSuffix, span.Minutes(), minuteSuffix);
}

// Whole hours drop out the same way: 1 hour 4 minutes 9 seconds gives 04M:09S.
std::string ShowSuffixTime::GetMinutesSeconds(Platform::TimeSpan span) const {
    return fmt::format("{:02}{}:{:02}{}", span.Minutes(), minuteSuffix, span.Seconds(), secondSuffix);
}

}  // namespace TimeUtility

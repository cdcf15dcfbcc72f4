#pragma once

#include "engine/records/Json.h"
#include "platform/Time.h"

namespace TimeUtility {

/// A calendar time as the player record stores it: six plain numbers, without the clock they were read from. Year 1
/// marks a date that was never set. A new one holds the UTC time of its making.
struct DateTimeData {
    int years = 1;
    int months = 1;
    int days = 1;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    DateTimeData();
    DateTimeData(int years, int months, int days, int hours, int minutes, int seconds);
    explicit DateTimeData(const Platform::DateTime& time);

    /// 0001-01-01 00:00:00, the date that was never set.
    static DateTimeData NotSet() { return {1, 1, 1, 0, 0, 0}; }
    bool IsNotSet() const { return years == 1; }

    /// The moment these numbers name on the given clock. An impossible stored date is first mended in the record
    /// itself (a year below 1, a month outside 1 to 12 or a day outside 1 to 31 become 1, and a day past the month's
    /// end becomes its last day), so that a bad date from the server never stops the game.
    Platform::DateTime ToDateTime(Platform::DateTimeKind kind = Platform::DateTimeKind::Utc);

    bool operator==(const DateTimeData&) const = default;

    DESCRIBE(DateTimeData, (), (years, months, days, hours, minutes, seconds))
};

}  // namespace TimeUtility

#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Dates and durations as 64-bit counts of 100 ns ticks, so that any date from year 1 to year 9999 is exact.
/// `system_clock` overflows long before year 1 in nanoseconds, so it only ever supplies the current time.
namespace Platform {

/// A signed length of time. Arithmetic is exact in ticks; the Total readings are fractional.
class TimeSpan {
public:
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = 1'000 * TICKS_PER_MILLISECOND;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}

    /// Rounded to the nearest tick. Throws std::overflow_error beyond the range of ticks.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr int64_t Ticks() const { return ticks; }
    double TotalDays() const { return static_cast<double>(ticks) / TICKS_PER_DAY; }
    double TotalHours() const { return static_cast<double>(ticks) / TICKS_PER_HOUR; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TICKS_PER_MINUTE; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / TICKS_PER_MILLISECOND; }

    /// The whole days, and the hours (0..23), minutes and seconds (0..59) beyond them. A negative span has all of
    /// them negative or zero, so -1.5 hours reads as -1 hours and -30 minutes.
    constexpr int64_t Days() const { return ticks / TICKS_PER_DAY; }
    constexpr int Hours() const { return static_cast<int>(ticks / TICKS_PER_HOUR % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TICKS_PER_MINUTE % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TICKS_PER_SECOND % 60); }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    TimeSpan operator*(double factor) const;
    TimeSpan operator/(double divisor) const;
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks = 0;
};

enum class DateTimeKind { Utc, Local };

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A moment in the proleptic Gregorian calendar, as a reading of either UTC or the machine's local zone.
/// Comparing or subtracting readings of different kinds compares the moments they stand for.
class DateTime {
public:
    static const DateTime MinValue;  // 0001-01-01T00:00:00Z
    static const DateTime MaxValue;  // the last tick of 9999-12-31, UTC

    constexpr DateTime() = default;
    constexpr DateTime(int64_t ticks, DateTimeKind kind) : ticks(ticks), kind(kind) {}
    /// Throws std::invalid_argument for parts that name no moment (month 13, 30 February, year 0...).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Utc);

    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    /// Reads "2026-03-02", "2026-03-02T12:00:00Z", "2026-03-02T12:00:00.25+01:00" and the like. A reading with a
    /// zone becomes UTC; one without stays a local reading of those very parts.
    static std::optional<DateTime> ParseIso(std::string_view text);

    constexpr int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    Weekday DayOfWeek() const;
    int DayOfYear() const;
    /// Midnight at the start of the same day, of the same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    /// The same moment read in UTC or in the machine's zone (with its daylight saving at that moment). Near the
    /// ends of the range a result that would fall outside it is clamped.
    DateTime ToUniversal() const;
    DateTime ToLocal() const;

    /// Rounded down to whole seconds or milliseconds, as is usual for times before 1970.
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;
    /// "2026-03-02T12:00:00Z" for UTC, "2026-03-02T13:00:00+01:00" for local; a fraction of a second only when
    /// there is one, with as many digits as it needs. Old local mean times get their offset's seconds too.
    std::string ToIso() const;

    /// Throw std::out_of_range when the result would leave MinValue..MaxValue.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    TimeSpan operator-(const DateTime& other) const;

    bool operator==(const DateTime& other) const;
    std::strong_ordering operator<=>(const DateTime& other) const;

private:
    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Utc;
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Utc};
inline constexpr DateTime DateTime::MaxValue{3'155'378'975'999'999'999, DateTimeKind::Utc};

/// The game's one clock. It reads the machine's clock, or a virtual one that moves only when told, for the driver
/// and tests. Any thread may read it.
class Clock {
public:
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocal(); }

    /// Stops the clock at `start` (read in UTC if it is local) until Advance moves it.
    static void UseVirtual(DateTime start);
    /// Moves the clock on, whichever it is: the real clock keeps an offset, so that skipping time also works while
    /// the game runs in real time.
    static void Advance(TimeSpan span);
    /// Back to the machine's clock, without offset.
    static void UseReal();
    static bool IsVirtual();
};

}  // namespace Platform

#include "platform/Time.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>

namespace Platform {
namespace {

constexpr int64_t DAYS_TO_UNIX_EPOCH = 719'162;  // from 0001-01-01 to 1970-01-01
constexpr int64_t UNIX_EPOCH_TICKS = DAYS_TO_UNIX_EPOCH * TimeSpan::TICKS_PER_DAY;
constexpr int MIN_YEAR = 1;
constexpr int MAX_YEAR = 9999;
constexpr int FRACTION_DIGITS = 7;  // a tick is 10^-7 seconds

struct CivilDate {
    int year;
    int month;
    int day;
};

// The days from 0001-01-01 to the given date, by counting in 400-year eras of the Gregorian calendar.
int64_t DaysFromCivil(int year, int month, int day) {
    const int64_t y = year - (month <= 2 ? 1 : 0);
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146'097 + dayOfEra - 719'468 + DAYS_TO_UNIX_EPOCH;
}

CivilDate CivilFromDays(int64_t days) {
    const int64_t z = days - DAYS_TO_UNIX_EPOCH + 719'468;
    const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const int64_t dayOfEra = z - era * 146'097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    return {static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

int64_t FloorDivide(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

DateTime Clamped(int64_t ticks, DateTimeKind kind) {
    return {std::clamp(ticks, DateTime::MinValue.Ticks(), DateTime::MaxValue.Ticks()), kind};
}

// The machine zone's offset from UTC, in ticks, at the moment `universalTicks`.
int64_t LocalOffsetAt(int64_t universalTicks) {
    const time_t seconds = FloorDivide(universalTicks - UNIX_EPOCH_TICKS, TimeSpan::TICKS_PER_SECOND);
    tm parts{};
    if (localtime_r(&seconds, &parts) == nullptr) {
        return 0;
    }
    return parts.tm_gmtoff * TimeSpan::TICKS_PER_SECOND;
}

TimeSpan FromUnits(double count, int64_t ticksPerUnit) {
    const double ticks = std::round(count * static_cast<double>(ticksPerUnit));
    // 2^63 is exact as a double; anything at or beyond it does not fit.
    constexpr double LIMIT = 9'223'372'036'854'775'808.0;
    if (!(ticks > -LIMIT && ticks < LIMIT)) {
        throw std::overflow_error(fmt::format("A time span of {} ticks is out of range", ticks));
    }
    return TimeSpan(static_cast<int64_t>(ticks));
}

/// Reads the digits of an ISO 8601 text from left to right.
class IsoReader {
public:
    explicit IsoReader(std::string_view text) : text(text) {}

    bool AtEnd() const { return position == text.size(); }
    bool Take(char wanted) {
        if (AtEnd() || text[position] != wanted) {
            return false;
        }
        ++position;
        return true;
    }
    std::optional<int> Number(int digits) {
        int value = 0;
        for (int i = 0; i < digits; ++i) {
            if (AtEnd() || text[position] < '0' || text[position] > '9') {
                return std::nullopt;
            }
            value = value * 10 + (text[position++] - '0');
        }
        return value;
    }
    // The ticks of a fraction of a second after its '.': at least one digit, those past a tick dropped.
    std::optional<int64_t> Fraction() {
        int64_t ticks = 0;
        int digits = 0;
        while (!AtEnd() && text[position] >= '0' && text[position] <= '9') {
            if (digits < FRACTION_DIGITS) {
                ticks = ticks * 10 + (text[position] - '0');
            }
            ++digits;
            ++position;
        }
        if (digits == 0) {
            return std::nullopt;
        }
        for (int i = digits; i < FRACTION_DIGITS; ++i) {
            ticks *= 10;
        }
        return ticks;
    }

private:
    std::string_view text;
    size_t position = 0;
};

struct ClockState {
    std::atomic<bool> isVirtual = false;
    std::atomic<int64_t> virtualTicks = 0;
    std::atomic<int64_t> realOffsetTicks = 0;
};

ClockState& TheClock() {
    static ClockState state;
    return state;
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TICKS_PER_DAY);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TICKS_PER_HOUR);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TICKS_PER_MINUTE);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TICKS_PER_SECOND);
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TICKS_PER_MILLISECOND);
}

TimeSpan TimeSpan::operator*(double factor) const {
    return FromUnits(static_cast<double>(ticks) * factor, 1);
}

TimeSpan TimeSpan::operator/(double divisor) const {
    return FromUnits(static_cast<double>(ticks) / divisor, 1);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind(kind) {
    const bool valid = year >= MIN_YEAR && year <= MAX_YEAR && month >= 1 && month <= 12 && day >= 1 &&
                       day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
                       second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
    if (!valid) {
        throw std::invalid_argument(fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03} is no date", year, month,
                                                day, hour, minute, second, millisecond));
    }
    ticks = DaysFromCivil(year, month, day) * TimeSpan::TICKS_PER_DAY + hour * TimeSpan::TICKS_PER_HOUR +
            minute * TimeSpan::TICKS_PER_MINUTE + second * TimeSpan::TICKS_PER_SECOND +
            millisecond * TimeSpan::TICKS_PER_MILLISECOND;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return MinValue + TimeSpan(UNIX_EPOCH_TICKS) + TimeSpan(seconds * TimeSpan::TICKS_PER_SECOND);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return MinValue + TimeSpan(UNIX_EPOCH_TICKS) + TimeSpan(milliseconds * TimeSpan::TICKS_PER_MILLISECOND);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    IsoReader reader(text);
    const auto year = reader.Number(4);
    if (!year || !reader.Take('-')) {
        return std::nullopt;
    }
    const auto month = reader.Number(2);
    if (!month || !reader.Take('-')) {
        return std::nullopt;
    }
    const auto day = reader.Number(2);
    if (!day) {
        return std::nullopt;
    }
    int hour = 0;
    int minute = 0;
    int second = 0;
    int64_t fraction = 0;
    std::optional<int64_t> offsetTicks;
    if (reader.Take('T')) {
        const auto h = reader.Number(2);
        const auto m = reader.Take(':') ? reader.Number(2) : std::nullopt;
        const auto s = reader.Take(':') ? reader.Number(2) : std::nullopt;
        if (!h || !m || !s) {
            return std::nullopt;
        }
        hour = *h;
        minute = *m;
        second = *s;
        if (reader.Take('.')) {
            const auto f = reader.Fraction();
            if (!f) {
                return std::nullopt;
            }
            fraction = *f;
        }
        if (reader.Take('Z')) {
            offsetTicks = 0;
        } else if (const bool plus = reader.Take('+'); plus || reader.Take('-')) {
            const auto offsetHours = reader.Number(2);
            const auto offsetMinutes = reader.Take(':') ? reader.Number(2) : std::nullopt;
            const auto offsetSeconds = reader.Take(':') ? reader.Number(2) : 0;
            if (!offsetHours || !offsetMinutes || !offsetSeconds || *offsetHours > 23 || *offsetMinutes > 59 ||
                *offsetSeconds > 59) {
                return std::nullopt;
            }
            const int64_t offset = *offsetHours * TimeSpan::TICKS_PER_HOUR +
                                   *offsetMinutes * TimeSpan::TICKS_PER_MINUTE +
                                   *offsetSeconds * TimeSpan::TICKS_PER_SECOND;
            offsetTicks = plus ? offset : -offset;
        }
    }
    if (!reader.AtEnd()) {
        return std::nullopt;
    }
    try {
        const DateTime parts(*year, *month, *day, hour, minute, second, 0,
                             offsetTicks ? DateTimeKind::Utc : DateTimeKind::Local);
        return parts + TimeSpan(fraction) - TimeSpan(offsetTicks.value_or(0));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

int DateTime::Year() const {
    return CivilFromDays(ticks / TimeSpan::TICKS_PER_DAY).year;
}

int DateTime::Month() const {
    return CivilFromDays(ticks / TimeSpan::TICKS_PER_DAY).month;
}

int DateTime::Day() const {
    return CivilFromDays(ticks / TimeSpan::TICKS_PER_DAY).day;
}

int DateTime::Hour() const {
    return static_cast<int>(ticks / TimeSpan::TICKS_PER_HOUR % 24);
}

int DateTime::Minute() const {
    return static_cast<int>(ticks / TimeSpan::TICKS_PER_MINUTE % 60);
}

int DateTime::Second() const {
    return static_cast<int>(ticks / TimeSpan::TICKS_PER_SECOND % 60);
}

int DateTime::Millisecond() const {
    return static_cast<int>(ticks / TimeSpan::TICKS_PER_MILLISECOND % 1000);
}

Weekday DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<Weekday>((ticks / TimeSpan::TICKS_PER_DAY + 1) % 7);
}

int DateTime::DayOfYear() const {
    const int64_t days = ticks / TimeSpan::TICKS_PER_DAY;
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

DateTime DateTime::Date() const {
    return {ticks - ticks % TimeSpan::TICKS_PER_DAY, kind};
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks % TimeSpan::TICKS_PER_DAY);
}

DateTime DateTime::ToUniversal() const {
    if (kind == DateTimeKind::Utc) {
        return *this;
    }
    // The offset depends on the moment, which is what we look for: guess with the local reading, then correct once
    // for a guess that fell on the other side of a daylight-saving change.
    const int64_t guess = ticks - LocalOffsetAt(ticks);
    const int64_t offset = LocalOffsetAt(guess);
    return Clamped(ticks - offset, DateTimeKind::Utc);
}

DateTime DateTime::ToLocal() const {
    if (kind == DateTimeKind::Local) {
        return *this;
    }
    return Clamped(ticks + LocalOffsetAt(ticks), DateTimeKind::Local);
}

int64_t DateTime::ToUnixSeconds() const {
    return FloorDivide(ToUniversal().ticks - UNIX_EPOCH_TICKS, TimeSpan::TICKS_PER_SECOND);
}

int64_t DateTime::ToUnixMilliseconds() const {
    return FloorDivide(ToUniversal().ticks - UNIX_EPOCH_TICKS, TimeSpan::TICKS_PER_MILLISECOND);
}

std::string DateTime::ToIso() const {
    const CivilDate date = CivilFromDays(ticks / TimeSpan::TICKS_PER_DAY);
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", date.year, date.month, date.day, Hour(), Minute(), Second());
    if (const int64_t fraction = ticks % TimeSpan::TICKS_PER_SECOND; fraction != 0) {
        std::string digits = fmt::format("{:07}", fraction);
        digits.erase(digits.find_last_not_of('0') + 1);
        text += "." + digits;
    }
    if (kind == DateTimeKind::Utc) {
        return text + "Z";
    }
    const int64_t offsetSeconds = (ticks - ToUniversal().ticks) / TimeSpan::TICKS_PER_SECOND;
    const int64_t size = std::abs(offsetSeconds);
    text += fmt::format("{}{:02}:{:02}", offsetSeconds < 0 ? '-' : '+', size / 3600, size / 60 % 60);
    // Zones kept their local mean time, with offsets in odd seconds, until about 1900.
    if (size % 60 != 0) {
        text += fmt::format(":{:02}", size % 60);
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    const int64_t room = span.Ticks() >= 0 ? MaxValue.ticks - ticks : ticks - MinValue.ticks;
    if (span.Ticks() == std::numeric_limits<int64_t>::min() || std::abs(span.Ticks()) > room) {
        throw std::out_of_range(fmt::format("{} ticks from {} leave the calendar", span.Ticks(), ToIso()));
    }
    return {ticks + span.Ticks(), kind};
}

DateTime DateTime::operator-(TimeSpan span) const {
    if (span.Ticks() == std::numeric_limits<int64_t>::min()) {
        throw std::out_of_range("A time span that large leaves the calendar");
    }
    return *this + -span;
}

TimeSpan DateTime::operator-(const DateTime& other) const {
    if (kind == other.kind) {
        return TimeSpan(ticks - other.ticks);
    }
    return TimeSpan(ToUniversal().ticks - other.ToUniversal().ticks);
}

bool DateTime::operator==(const DateTime& other) const {
    return (*this <=> other) == std::strong_ordering::equal;
}

std::strong_ordering DateTime::operator<=>(const DateTime& other) const {
    if (kind == other.kind) {
        return ticks <=> other.ticks;
    }
    return ToUniversal().ticks <=> other.ToUniversal().ticks;
}

DateTime Clock::UtcNow() {
    const ClockState& clock = TheClock();
    if (clock.isVirtual.load()) {
        return {clock.virtualTicks.load(), DateTimeKind::Utc};
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    return Clamped(UNIX_EPOCH_TICKS + ticks + clock.realOffsetTicks.load(), DateTimeKind::Utc);
}

void Clock::UseVirtual(DateTime start) {
    ClockState& clock = TheClock();
    clock.virtualTicks.store(start.ToUniversal().Ticks());
    clock.isVirtual.store(true);
}

void Clock::Advance(TimeSpan span) {
    ClockState& clock = TheClock();
    if (clock.isVirtual.load()) {
        clock.virtualTicks.store((UtcNow() + span).Ticks());
    } else {
        clock.realOffsetTicks.fetch_add(span.Ticks());
    }
}

void Clock::UseReal() {
    ClockState& clock = TheClock();
    clock.isVirtual.store(false);
    clock.realOffsetTicks.store(0);
}

bool Clock::IsVirtual() {
    return TheClock().isVirtual.load();
}

}  // namespace Platform

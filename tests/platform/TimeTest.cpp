/*
 * Pins down how DateTime, TimeSpan and Clock behave, by comparing them with dates, tick counts and
 * ISO texts worked out beforehand. The calendar, arithmetic and text tests need no set-up, while
 * the local-time tests first choose a zone through UseZone, because ToLocal and ToUniversal read
 * the zone of the process. The clock test switches Clock between virtual and real time, and that
 * choice is shared by the threads of the process. Where a DateTime's exact reading matters, Ticks
 * is compared, since == between two DateTimes asks only whether they are the same moment.
 */
#include "platform/Time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <thread>

namespace Platform {
namespace {

// Each test runs in a process of its own, so a test may set the zone for itself.
void UseZone(const char* zone) {
    setenv("TZ", zone, 1);
    // The C library keeps the zone it has already read, so a changed TZ is only sure to take
    // effect after tzset.
    tzset();
}

TEST(Time, PartsReadBackAcrossTheWholeCalendar) {
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
        Weekday weekday;
        int dayOfYear;
    };
    // The days of the year show the leap rule at work: 1 March 1900 is day 31 + 28 + 1 = 60, as
    // 1900 has no 29 February, while 31 December 1600 is day 366.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, Weekday::Monday, 1},
        {1, 12, 31, 23, 59, 59, 999, Weekday::Monday, 365},
        {4, 2, 29, 12, 0, 0, 0, Weekday::Sunday, 60},
        {1600, 12, 31, 0, 0, 0, 0, Weekday::Sunday, 366},
        {1900, 3, 1, 0, 0, 0, 0, Weekday::Thursday, 60},
        {1969, 12, 31, 23, 59, 59, 500, Weekday::Wednesday, 365},
        {2000, 2, 29, 6, 30, 15, 250, Weekday::Tuesday, 60},
        {2026, 3, 2, 12, 0, 0, 0, Weekday::Monday, 61},
        {9999, 12, 31, 23, 59, 59, 999, Weekday::Friday, 365},
    };
    for (const Case& c : cases) {
        const DateTime time(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
        SCOPED_TRACE(time.ToIso());
        EXPECT_EQ(time.Year(), c.year);
        EXPECT_EQ(time.Month(), c.month);
        EXPECT_EQ(time.Day(), c.day);
        EXPECT_EQ(time.Hour(), c.hour);
        EXPECT_EQ(time.Minute(), c.minute);
        EXPECT_EQ(time.Second(), c.second);
        EXPECT_EQ(time.Millisecond(), c.millisecond);
        EXPECT_EQ(time.DayOfWeek(), c.weekday);
        EXPECT_EQ(time.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(time.Date(), DateTime(c.year, c.month, c.day));
    }
    EXPECT_EQ(DateTime(1, 1, 1), DateTime::MinValue);
    // A tick is 100 ns, so a millisecond holds 10,000 of them. Adding 9,999 to .999 gives
    // .9999999, the last tick of the calendar.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999) + TimeSpan(9'999), DateTime::MaxValue);
}

TEST(Time, ImpossiblePartsAndStepsOffTheCalendarThrow) {
    EXPECT_THROW(DateTime(0, 12, 31), std::invalid_argument);
    EXPECT_THROW(DateTime(2026, 2, 29), std::invalid_argument);
    // A century is a leap year only when 400 divides it, so 29 February is refused in 1900 and
    // accepted in 2000.
    EXPECT_THROW(DateTime(1900, 2, 29), std::invalid_argument);
    EXPECT_THROW(DateTime(2026, 13, 1), std::invalid_argument);
    EXPECT_THROW(DateTime(2026, 1, 1, 24), std::invalid_argument);
    EXPECT_NO_THROW(DateTime(2000, 2, 29));
    EXPECT_THROW(DateTime::MinValue - TimeSpan(1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue + TimeSpan(1), std::out_of_range);
    // INT64_MIN has no positive counterpart in 64 bits, so the subtraction can't be done by
    // negating the span and adding it. It must still end in out_of_range and not wrap to a valid
    // date.
    EXPECT_THROW(DateTime::MaxValue - TimeSpan(INT64_MIN), std::out_of_range);
    // 1e20 days is far more ticks than 64 bits can hold. A span that can't be represented throws
    // overflow_error, unlike a step off the calendar, which throws out_of_range.
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::overflow_error);
}

TEST(Time, ArithmeticCrossesMonthsYearsAndLeapDays) {
    const DateTime start(2024, 2, 28, 23, 30);
    EXPECT_EQ(start + TimeSpan::FromHours(1), DateTime(2024, 2, 29, 0, 30));
    EXPECT_EQ(start + TimeSpan::FromDays(2), DateTime(2024, 3, 1, 23, 30));
    EXPECT_EQ(DateTime(1, 1, 2) - TimeSpan::FromDays(1), DateTime::MinValue);
    EXPECT_EQ(DateTime(2027, 1, 1) - DateTime(2026, 1, 1), TimeSpan::FromDays(365));
    EXPECT_EQ(DateTime(2025, 1, 1) - DateTime(2024, 1, 1), TimeSpan::FromDays(366));
    // This holds only because MinValue is tick 0.
    EXPECT_EQ((DateTime::MaxValue - DateTime::MinValue).Ticks(), DateTime::MaxValue.Ticks());

    const TimeSpan span = TimeSpan::FromDays(3) + TimeSpan::FromHours(4) + TimeSpan::FromMinutes(5) +
                          TimeSpan::FromSeconds(6) + TimeSpan::FromMilliseconds(7);
    EXPECT_EQ(span.Days(), 3);
    EXPECT_EQ(span.Hours(), 4);
    EXPECT_EQ(span.Minutes(), 5);
    EXPECT_EQ(span.Seconds(), 6);
    // 259,200,000 for the days, 14,400,000 for the hours, 300,000 for the minutes, 6,000 for the
    // seconds and 7 make 273,906,007.
    EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), 273'906'007.0);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
    // The parts of a negative span are cut towards zero and each carries the sign: -90 minutes
    // reads as -1 hour and -30 minutes, not as -2 hours and +30.
    EXPECT_EQ((-TimeSpan::FromMinutes(90)).Hours(), -1);
    EXPECT_EQ((-TimeSpan::FromMinutes(90)).Minutes(), -30);
    EXPECT_EQ(TimeSpan::FromSeconds(10) * 0.25, TimeSpan::FromMilliseconds(2500));
    EXPECT_LT(TimeSpan::FromSeconds(59), TimeSpan::FromMinutes(1));
}

TEST(Time, IsoTextRoundTrips) {
    // The texts are compared in both directions, so they must be in the form ToIso writes: no
    // fraction for whole seconds, and otherwise up to seven digits without trailing zeros, as 250
    // ms gives .25.
    const std::pair<std::string_view, DateTime> cases[] = {
        {"2026-03-02T12:00:00Z", DateTime(2026, 3, 2, 12)},
        {"0001-01-01T00:00:00Z", DateTime::MinValue},
        {"9999-12-31T23:59:59.9999999Z", DateTime::MaxValue},
        {"1969-12-31T23:59:59.25Z", DateTime(1969, 12, 31, 23, 59, 59, 250)},
        {"2026-03-02T12:00:00.0000001Z", DateTime(2026, 3, 2, 12) + TimeSpan(1)},
    };
    for (const auto& [text, time] : cases) {
        EXPECT_EQ(time.ToIso(), text);
        const auto parsed = DateTime::ParseIso(text);
        // Stops here on a failed parse, as the next lines dereference the optional.
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->Ticks(), time.Ticks()) << text;
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Utc);
    }
}

TEST(Time, IsoOffsetsBecomeUtcAndBadTextIsRefused) {
    EXPECT_EQ(DateTime::ParseIso("2026-03-02T13:30:00+01:30")->Ticks(), DateTime(2026, 3, 2, 12).Ticks());
    // 23:00 at thirteen hours behind UTC is 36:00 UTC, which is 12:00 on the next day, so the
    // offset has to carry into the date.
    EXPECT_EQ(DateTime::ParseIso("2026-03-01T23:00:00-13:00")->Ticks(), DateTime(2026, 3, 2, 12).Ticks());
    EXPECT_EQ(DateTime::ParseIso("2026-03-02")->Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::ParseIso("2026-03-02T08:00:00")->Hour(), 8);
    // Each text breaks one rule, such as a missing seconds field, a point without digits or a
    // one-digit offset hour. The last is well formed, but its offset takes it an hour before
    // MinValue, so the range must be checked after the offset is applied.
    for (const std::string_view bad : {"", "2026-3-2", "2026-03-02T12:00Z", "2026-02-30T00:00:00Z",
                                       "2026-03-02T12:00:00.Z", "2026-03-02T12:00:00+1:00", "2026-03-02T12:00:00Zjunk",
                                       "2026-03-02 12:00:00Z", "0000-01-01T00:00:00Z", "0001-01-01T00:00:00+01:00"}) {
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
    }
}

TEST(Time, UnixReadingsRoundDownBeforeTheEpoch) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixSeconds(1'772'452'800), DateTime(2026, 3, 2, 12));
    EXPECT_EQ(DateTime(2026, 3, 2, 12, 0, 0, 999).ToUnixMilliseconds(), 1'772'452'800'999);
    // Half a second before the epoch is -0.5 s, which rounds down to -1. Cutting towards zero
    // would give 0, the same as the epoch itself.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), -1);
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixMilliseconds(), -500);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-500), DateTime(1969, 12, 31, 23, 59, 59, 500));
    EXPECT_EQ(DateTime::MinValue.ToUnixSeconds(), -62'135'596'800);
}

TEST(Time, LocalReadingsFollowTheZoneAndItsDaylightSaving) {
    UseZone("Europe/Berlin");
    const DateTime winter(2026, 1, 15, 12);
    const DateTime summer(2026, 7, 15, 12);
    EXPECT_EQ(winter.ToLocal().Hour(), 13);
    EXPECT_EQ(summer.ToLocal().Hour(), 14);
    EXPECT_EQ(summer.ToLocal().ToIso(), "2026-07-15T14:00:00+02:00");
    // Parsing gives UTC ticks, so both sides are taken to local time before their ticks are
    // compared.
    EXPECT_EQ(DateTime::ParseIso("2026-07-15T14:00:00+02:00")->ToLocal().Ticks(), summer.ToLocal().Ticks());
    // A local and a UTC reading of the same moment are equal, and one hour apart is one hour apart.
    EXPECT_EQ(summer.ToLocal(), summer);
    // The two clocks read 14:00 and 11:00, so subtracting the plain readings would give three
    // hours. The difference has to be taken between the moments: 12:00 and 11:00 UTC.
    EXPECT_EQ(summer.ToLocal() - DateTime(2026, 7, 15, 11), TimeSpan::FromHours(1));
    // The night of the spring change: 01:30 UTC is 03:30 local, past the skipped hour.
    EXPECT_EQ(DateTime(2026, 3, 29, 1, 30).ToLocal().Hour(), 3);
    EXPECT_EQ(DateTime(2026, 3, 29, 3, 30, 0, 0, DateTimeKind::Local).ToUniversal(), DateTime(2026, 3, 29, 1, 30));
}

TEST(Time, LocalAndUniversalConvertBackInManyZones) {
    // The zones cover a zero offset, daylight saving, half-hour offsets on both sides of UTC and
    // an offset of +14 hours.
    for (const char* zone : {"UTC", "Europe/Berlin", "America/St_Johns", "Asia/Kolkata", "Pacific/Kiritimati"}) {
        UseZone(zone);
        // A step of 1234.5 hours is 51 days and 10.5 hours, so the samples drift through the hours
        // of the day and the seasons.
        for (DateTime time(1800, 1, 1, 0, 17); time < DateTime(2100, 1, 1); time += TimeSpan::FromHours(1234.5)) {
            EXPECT_EQ(time.ToLocal().ToUniversal().Ticks(), time.Ticks()) << zone << " " << time.ToIso();
            EXPECT_EQ(DateTime::ParseIso(time.ToLocal().ToIso())->Ticks(), time.Ticks()) << zone;
        }
        // Clamped at the ends of the calendar rather than wrapped.
        EXPECT_GE(DateTime::MinValue.ToLocal().Ticks(), 0);
        // East of UTC the local reading of MaxValue would lie past the end of the calendar; west
        // of UTC the same goes for MinValue at the start, which the check above covers.
        EXPECT_LE(DateTime::MaxValue.ToLocal().Ticks(), DateTime::MaxValue.Ticks());
    }
}

TEST(Time, VirtualClockMovesOnlyWhenTold) {
    const DateTime start = *DateTime::ParseIso("2026-03-02T12:00:00Z");
    Clock::UseVirtual(start);
    EXPECT_TRUE(Clock::IsVirtual());
    // Lets real time pass, so that the equal ticks below show the virtual clock stands still.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(Clock::UtcNow().Ticks(), start.Ticks());
    Clock::Advance(TimeSpan::FromSeconds(1.5));
    EXPECT_EQ(Clock::UtcNow(), start + TimeSpan::FromMilliseconds(1500));
    EXPECT_EQ(Clock::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(Clock::Now(), Clock::UtcNow());
    // Reads from a second thread to show that the virtual time is not kept per thread.
    std::thread reader([&] { EXPECT_EQ(Clock::UtcNow(), start + TimeSpan::FromMilliseconds(1500)); });
    reader.join();

    Clock::UseReal();
    const DateTime real = Clock::UtcNow();
    EXPECT_GT(real.Year(), 2020);
    // Advance works on the real clock too, by shifting it. Real time keeps running meanwhile, so
    // the skip is at least two days, and the upper bound leaves five seconds for a slow machine.
    Clock::Advance(TimeSpan::FromDays(2));
    const TimeSpan skipped = Clock::UtcNow() - real;
    EXPECT_GE(skipped, TimeSpan::FromDays(2));
    EXPECT_LT(skipped, TimeSpan::FromDays(2) + TimeSpan::FromSeconds(5));
}

}  // namespace
}  // namespace Platform

/*
 * Checks stored dates, week and day schedules, time texts and the countdown display that is built
 * on them. The plain functions are compared directly under a clock that stands still. The
 * countdown tests build a label with a display, run frames and clock together, and read the text
 * and the number of expiries. Many ends carry an extra half second, which keeps the checks away
 * from the instant at which the text changes.
 */
#include "RewardsFixture.h"
#include "engine/ui/Label.h"
#include "framework/resources/Resource.h"
#include "rewards/time/MonoCountdown.h"
#include "rewards/time/TimeSchedulers.h"

namespace Tavimo::Runtime {
namespace {

using namespace TimeUtility;
using Platform::DateTime;
using Platform::TimeSpan;

using TimeTest = RewardsFixture;

TEST_F(TimeTest, AStoredDateIsMendedInPlaceWhenItNamesNoDay) {
    // ToDateTime repairs the object it is called on, so it has to run before the comparison that
    // expects the mended fields.
    DateTimeData zero(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(zero.ToDateTime(), DateTime(1, 1, 1));
    EXPECT_EQ(zero, DateTimeData(1, 1, 1, 0, 0, 0));
    // Only the impossible part is replaced: month 13 becomes 1, while day 31 and the hour stay. In
    // the next case day 32 becomes day 1, and the 90 minutes are added after the repair.
    DateTimeData month13(2026, 13, 31, 10, 0, 0);
    EXPECT_EQ(month13.ToDateTime(), DateTime(2026, 1, 31, 10, 0, 0));
    DateTimeData day32(2026, 5, 32, 0, 0, 0);
    EXPECT_EQ(DateTimeDataExtension::AddMinutes(day32, 90), DateTime(2026, 5, 1, 1, 30, 0));
    DateTimeData plain(2026, 3, 2, 12, 0, 0);
    // One and a half days are 36 hours, which takes noon to midnight two dates later.
    EXPECT_EQ(DateTimeDataExtension::AddDays(plain, 1.5), DateTime(2026, 3, 4, 0, 0, 0));
}

TEST_F(TimeTest, WeeksStartOnMondayAtMidnightUtc) {
    SetClock(DateTime(2025, 1, 1));
    // 82322 = 7 * 11760 + 2, so this Wednesday is the third day of week 11760, and day 0 of the
    // count falls on a Monday.
    EXPECT_EQ(WeekEventScheduler::GetDaySinceStart(), 82322);
    EXPECT_EQ(WeekEventScheduler::GetWeekSinceStart(), 11760);
    EXPECT_EQ(WeekEventScheduler::GetStartOfWeek(), DateTime(2024, 12, 30));
    EXPECT_EQ(WeekEventScheduler::GetEndOfWeek(), DateTime(2025, 1, 6));
    // The last second of Sunday still belongs to the old week; one second later the number goes
    // up.
    SetClock(DateTime(2025, 1, 5, 23, 59, 59));
    EXPECT_EQ(WeekEventScheduler::GetWeekSinceStart(), 11760);
    EXPECT_EQ(WeekEventScheduler::GetTimeRemain(), TimeSpan::FromSeconds(1));
    SetClock(DateTime(2025, 1, 6));
    EXPECT_EQ(WeekEventScheduler::GetWeekSinceStart(), 11761);
    EXPECT_EQ(WeekEventScheduler::GetEndOfWeek().DayOfWeek(), Platform::Weekday::Monday);

    // Day limits follow the local clock, unlike the weeks. The comparison is exact because the
    // clock stands still between the calls.
    const DateTime localNow = Platform::Clock::Now();
    EXPECT_EQ(DayEventScheduler::GetCurrentTimeRemain(), DayEventScheduler::GetEndOfDay(localNow) - localNow);
    // A day ends on its last tick, one short of the next midnight, whereas a week's end is the
    // following Monday's midnight itself.
    EXPECT_EQ(DayEventScheduler::GetEndOfDay(localNow) - DayEventScheduler::GetStartOfDay(localNow),
              TimeSpan(TimeSpan::TICKS_PER_DAY - 1));
}

TEST_F(TimeTest, AWeekChangeIsReportedOncePerNewWeekAndNeverOnTheFirstVisit) {
    const std::string key = "week-test";
    int week = 0;
    // The first call for a key reports a change, because a missing entry reads as -1. The week
    // number it hands back is the one found in storage below.
    EXPECT_TRUE(WeekEventScheduler::IsChangeWeek(key, week)) << "nothing stored reads as week -1";
    EXPECT_FALSE(WeekEventScheduler::IsChangeWeek(key));
    EXPECT_EQ(Brackwell::Runtime::Resource<int>::Load(key, 0), week);
    EXPECT_FALSE(WeekEventScheduler::IsChangeWeek(key));
    // One full week later the change is reported again, and the call after it finds the new week
    // already stored.
    Skip(7 * 24 * 60);
    EXPECT_TRUE(WeekEventScheduler::IsChangeWeek(key));
    EXPECT_FALSE(WeekEventScheduler::IsChangeWeek(key));
}

TEST_F(TimeTest, MinutesAndDatesReadAsTheyAreWritten) {
    EXPECT_EQ(TimeConverter::MinutesToHM(0, "h", "m"), "0m");
    EXPECT_EQ(TimeConverter::MinutesToHM(45, "h", "m"), "45m");
    EXPECT_EQ(TimeConverter::MinutesToHM(60, "h", "m"), "1h");
    EXPECT_EQ(TimeConverter::MinutesToHM(61, "h", "m"), "1h01m");
    // Starts as false, so the true below must have been written by the parser. The first bad text
    // then has to turn it back.
    bool canParse = false;
    EXPECT_EQ(TimeConverter::ParseStringToDate("01/31/2024", canParse), DateTime(2024, 1, 31));
    EXPECT_TRUE(canParse);
    // Wrong order, a month without its zero, a day that February lacks, and empty text. Each is
    // refused with the minimum date and one logged error, hence the count of four.
    for (const char* bad : {"2024-01-31", "1/31/2024", "02/30/2024", ""}) {
        EXPECT_EQ(TimeConverter::ParseStringToDate(bad, canParse), DateTime::MinValue) << bad;
        EXPECT_FALSE(canParse) << bad;
    }
    EXPECT_EQ(errors.size(), 4u);
}

TEST_F(TimeTest, RemainingTimeTextsPadTheirParts) {
    // 53 hours are two days and five hours, so the hour part reads 05 and not 53. Parts after the
    // first are padded to two digits.
    const TimeSpan span = TimeSpan::FromHours(53) + TimeSpan::FromMinutes(3) + TimeSpan::FromSeconds(9);
    EXPECT_EQ(ShowTime::GetDay(span), "2D");
    EXPECT_EQ(ShowTime::GetDayHour(span), "2D:05H");
    EXPECT_EQ(ShowTime::GetHourMinutes(span), "05H:03M");
    EXPECT_EQ(ShowTime::GetMinutesSeconds(span), "03M:09S");
    const ShowSuffixTime suffixes{"d", "h", "m", "s"};
    EXPECT_EQ(suffixes.GetDayHour(span), "2d:05h");
    EXPECT_EQ(suffixes.GetMinutesSeconds(span), "03m:09s");
}

/// A countdown on a fixed end, with a label, and a count of its expiries.
class CountdownTest : public RewardsFixture {
protected:
    // The object starts inactive so that the target and the listener are in place before
    // SetActive(true) starts the display. suffix is pasted into the component's JSON after hasLoop
    // and must therefore begin with a comma.
    RemainTimeDisplay& Make(const DateTime& end, bool loop = true, const char* kind = "RemainTimeDisplay",
                            const char* suffix = "") {
        Engine::Object& object = Engine::Templates::Instantiate(Engine::Json::Parse(fmt::format(R"({{
            "name": "Timer", "rect": {{}}, "active": false,
            "components": [{{"$type": "Label"}}, {{"$type": "{}", "hasLoop": {}{}}}]}})",
                                                                                                kind, loop, suffix)));
        auto& display = *object.GetComponent<RemainTimeDisplay>();
        display.SetupTargetTime(std::make_shared<CustomTargetTime>(end));
        display.RegistryExpireTime(owner, [this] { ++expiries; });
        object.SetActive(true);
        label = object.GetComponent<Engine::UI::Label>();
        return display;
    }

    /// Seconds of game time while the wall clock keeps pace.
    void Pass(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
            Platform::Clock::Advance(TimeSpan::FromSeconds(1.0 / 60));
            Frames(1);
        }
    }
    std::string Shown() const { return label->GetText(); }

    Engine::Tracked owner;
    Engine::UI::Label* label = nullptr;
    int expiries = 0;
};

TEST_F(CountdownTest, ADayOrMoreIsShownOnceAndNotRefreshed) {
    Make(At(12, 5) + TimeSpan::FromDays(1));
    EXPECT_EQ(Shown(), "1D");
    EXPECT_EQ(label->FontSize(), 50);
    // Leaves 23 hours and 55 minutes on a display that still says one day. After the two seconds
    // of frames, enabling it again reads 23:54:58, shown as 23H:54M.
    Skip(10);
    Pass(2);
    EXPECT_EQ(Shown(), "1D") << "a display with a day or more left is not reread until enabled again";
    label->GetObject().SetActive(false);
    label->GetObject().SetActive(true);
    EXPECT_EQ(Shown(), "23H:54M");
}

TEST_F(CountdownTest, HoursAreRereadEveryTenSecondsThenTheLastHourEverySecond) {
    // Starts at 1:00:35.5. After 35 seconds half a second more than an hour is left, so hours
    // stay; the check at 40 seconds finds 59:55.5 and changes to minutes. From there each second
    // is read.
    Make(At(13, 0, 35) + TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(Shown(), "01H:00M");
    EXPECT_EQ(label->FontSize(), 30);
    Pass(35);
    EXPECT_EQ(Shown(), "01H:00M");
    Pass(5.5);
    EXPECT_EQ(Shown(), "59M:55S") << "the check at the 40th second hands over to the minutes";
    Pass(1);
    EXPECT_EQ(Shown(), "59M:54S");
}

TEST_F(CountdownTest, ExpiryCallsTheListenersASecondLaterAndLoopsOnlyWhenAsked) {
    // Half a second is cut down to zero, so the text shows zero before the end is reached.
    Make(At(12, 0) + TimeSpan::FromSeconds(0.5), false);
    EXPECT_EQ(Shown(), "00M:00S");
    // The call falls between 0.9 and 1.1 seconds after the start, which brackets the one-second
    // delay.
    Pass(0.9);
    EXPECT_EQ(expiries, 0);
    Pass(0.2);
    EXPECT_EQ(expiries, 1);
    Pass(10);
    EXPECT_EQ(expiries, 1) << "without a loop it rests after one expiry";
}

TEST_F(CountdownTest, AnEndLongPastShowsZeroAndExpiresEveryTwoSecondsWhileItLoops) {
    Make(At(11, 0));
    EXPECT_EQ(Shown(), "00M:00S");
    // Three expiries, two seconds apart, fit into 6.1 seconds. The text stays at zero although the
    // end lies an hour back.
    Pass(6.1);
    EXPECT_EQ(expiries, 3);
    EXPECT_EQ(Shown(), "00M:00S");
}

TEST_F(CountdownTest, SuffixesReplaceTheLetters) {
    // Only the day suffix is given, so the hours follow without a letter.
    Make(At(12, 0) + TimeSpan::FromHours(53), true, "SuffixRemainTimeDisplay", R"(, "daySuffix": "d")");
    EXPECT_EQ(Shown(), "2d:05");
}

TEST_F(CountdownTest, AStrategyGivenWhileHiddenCountsFromTheShow) {
    Engine::Object& object = Engine::Templates::Instantiate(Engine::Json::Parse(R"({
        "name": "Timer", "rect": {}, "active": false, "components": [{"$type": "Label", "text": "idle"},
        {"$type": "RemainTimeDisplay", "targetTimeStrategy": {"$type": "HeartSystem.HeartRecoveryTargetTime"}}]})"));
    auto& display = *object.GetComponent<RemainTimeDisplay>();
    // Replaces the strategy from the template while the object is hidden. The label must keep its
    // text over the next two frames and change as soon as the object is shown.
    display.SetupTargetTime(std::make_shared<CustomTargetTime>(At(12, 4, 9)));
    Frames(2);
    EXPECT_EQ(object.GetComponent<Engine::UI::Label>()->GetText(), "idle");
    object.SetActive(true);
    EXPECT_EQ(object.GetComponent<Engine::UI::Label>()->GetText(), "04M:09S");
}

}  // namespace
}  // namespace Tavimo::Runtime

/*
 * The contest's calendar and its weekly cycle are run against server times supplied by the tests.
 * Week starts and week changes are first checked as plain date calculations, then a manager
 * component asks for a group and for the time, and the two answers together start the week. Wins
 * add to a saved count and ask for the time to see whether the week is over. A separate component
 * compares the last login with the present and moves the count to the week before; both keep their
 * results in the shared database.
 */
#include "social/weekly/WeeklyContestEventManager.h"

#include "WeeklyContestFixture.h"
#include "engine/scene/Scene.h"
#include "social/weekly/WeeklyContestDatabase.h"

#include <gmock/gmock.h>

namespace Tavimo::Runtime::Leaderboard::WeeklyContest {
namespace {

using testing::ElementsAre;
using TimeUtility::DateTimeData;

using WeeklyContestEventManagerTest = WeeklyContestFixture;

TEST(WeeklyContestWeekTest, AWeekStartsOnTheLocalMondayAndAWeekJoinedOnASundayTheNextDay) {
    struct Case {
        const char* zone;
        DateTimeData server;
        DateTimeData start;
    };
    // Server times are in UTC and the weekday is judged after conversion to the local zone.
    // Bangkok is seven hours ahead, so Sunday 20:00 is already Monday there; New York is four
    // behind on this date, so Monday 02:00 is still Sunday and the start is the next day.
    for (const Case& one : std::vector<Case>{
             {"UTC", {2026, 3, 4, 15, 0, 0}, {2026, 3, 2, 0, 0, 0}},              // Wednesday
             {"UTC", {2026, 3, 8, 10, 0, 0}, {2026, 3, 9, 0, 0, 0}},              // Sunday: tomorrow
             {"UTC", {2026, 3, 9, 0, 0, 0}, {2026, 3, 9, 0, 0, 0}},               // Monday at midnight
             {"Asia/Bangkok", {2026, 3, 8, 20, 0, 0}, {2026, 3, 9, 0, 0, 0}},     // Monday 03:00 there
             {"America/New_York", {2026, 3, 9, 2, 0, 0}, {2026, 3, 9, 0, 0, 0}},  // Sunday 22:00 there
         }) {
        WeeklyContestFixture::UseZone(one.zone);
        // Failures in a loop all point to the same line, so the zone and day are added to tell the
        // cases apart.
        SCOPED_TRACE(std::string(one.zone) + " " + std::to_string(one.server.days));
        EXPECT_EQ(WeeklyContestEventManager::WeekStartFor(one.server), one.start);
    }
}

TEST(WeeklyContestWeekTest, TheCountIsResetOnlyWhenTheWeeksFromMondayDiffer) {
    struct Case {
        DateTimeData lastLogin;
        DateTimeData now;
        bool reset;
    };
    // Each date is reduced to the Monday of its week. December 30 and January 1 both lead to
    // December 28, so nothing is reset, while December 27 belongs to the Monday before. Comparing
    // week numbers alone would miss the last case, a full year apart.
    for (const Case& one : std::vector<Case>{
             {{2026, 12, 30, 9, 0, 0}, {2027, 1, 1, 9, 0, 0}, false},   // the new year in mid-week
             {{2026, 12, 27, 23, 0, 0}, {2027, 1, 1, 9, 0, 0}, true},   // Sunday, then the new week
             {{2026, 3, 2, 0, 0, 0}, {2026, 3, 8, 23, 59, 59}, false},  // Monday to Sunday
             {{2026, 3, 8, 23, 59, 59}, {2026, 3, 9, 0, 0, 0}, true},
             {{2025, 3, 4, 12, 0, 0}, {2026, 3, 4, 12, 0, 0}, true},  // a year later, the same week number
         }) {
        SCOPED_TRACE(std::to_string(one.lastLogin.years) + "-" + std::to_string(one.lastLogin.months) + "-" +
                     std::to_string(one.lastLogin.days));
        EXPECT_EQ(CheckResetWeeklyLevel::InLaterWeek(one.lastLogin, one.now), one.reset);
    }
}

TEST_F(WeeklyContestEventManagerTest, AGroupAnswerAndThenTheServersTimeStartTheWeek) {
    // Begins with no saved group and the week marked as ended, so that both the request for a
    // group and the later clearing of the mark can be observed.
    Database::SetWeeklyEventInitData(std::nullopt);
    Database::SetLastWeekScore(4);
    WeeklyContestDatabase::SetEventEnded(true);
    int starts = 0;
    Engine::Tracked owner;
    WeeklyContestDatabase::onStartEvent.Subscribe(owner, [&] { ++starts; });

    Engine::Scene::Create("Contest").AddComponent<WeeklyContestEventManager>();
    Frames(2);
    ASSERT_EQ(Sent("cs_weekly_contest_init_data"), 1);
    // Other messages may have been sent as well, so the request is picked out by name. It asks for
    // nine opponents, who make ten with the player.
    for (const auto& sent : channel->sent) {
        if (sent.event == "cs_weekly_contest_init_data") {
            EXPECT_EQ(sent.json.at("amount").as_int64(), 9);
        }
    }

    ScWeeklyContestInitData group;
    group.users.resize(2);
    group.users[0].code = 7;
    group.users[1].code = 8;
    group.OnData();
    // The answer names only the opponents; the player's code is added behind them.
    EXPECT_THAT(WeeklyContestDatabase::GetParticipantsCodes(), ElementsAre(7, 8, PLAYER));
    Frames(2);
    ASSERT_EQ(Sent("cs_current_time"), 1);
    // The group alone starts nothing, because the start date depends on the server's clock.
    EXPECT_EQ(starts, 0);

    // This is a Sunday, so the week is dated from the Monday after, yet the start event is raised
    // right away.
    ServerTime({2026, 3, 8, 10, 0, 0});
    EXPECT_EQ(Database::WeeklyEventStartTime(), DateTimeData(2026, 3, 9, 0, 0, 0));
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(WeeklyContestDatabase::IsEventEnded());

    // A second answer to the same group request starts nothing more.
    group.OnData();
    ServerTime({2026, 3, 10, 10, 0, 0});
    EXPECT_EQ(starts, 1);
}

TEST_F(WeeklyContestEventManagerTest, EveryWinCountsAndTheWeekEndsOnceWhenTheServersClockHasPassedIt) {
    Database::SetWeeklyEventStartTime({2026, 3, 2, 0, 0, 0});
    Database::SetWeeklyLevel(2);
    int ends = 0;
    Engine::Tracked owner;
    WeeklyContestDatabase::onEndEvent.Subscribe(owner, [&] { ++ends; });

    WeeklyContestEventManager::CheckAndAddScore(1);
    WeeklyContestEventManager::CheckAndAddScore(1);
    // Both wins are counted before the server has said anything about the time, and each sends a
    // time request of its own.
    EXPECT_EQ(Database::WeeklyLevel(), 4);
    Frames(2);
    EXPECT_EQ(Sent("cs_current_time"), 2);

    // Five seconds before the end the check reads the clock five seconds ahead; both waiting checks hear it.
    ServerTime({2026, 3, 8, 23, 59, 54});
    EXPECT_EQ(ends, 0);
    // The answer above used up the waiting checks, so new wins are needed before another server
    // time is heard.
    WeeklyContestEventManager::CheckAndAddScore(1);
    WeeklyContestEventManager::CheckAndAddScore(1);
    // Five seconds on from 23:59:55 is exactly midnight, seven days after the start, and that
    // already counts as the end. From 23:59:54 the clock read 23:59:59 and the week went on.
    ServerTime({2026, 3, 8, 23, 59, 55});
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(WeeklyContestDatabase::IsEventEnded());
    WeeklyContestEventManager::CheckAndAddScore(1);
    ServerTime({2026, 3, 10, 0, 0, 0});
    EXPECT_EQ(ends, 1);
    // The starting 2 plus five wins; the win after the end is counted too.
    EXPECT_EQ(Database::WeeklyLevel(), 7);
}

TEST_F(WeeklyContestEventManagerTest, ANewWeekSinceTheLastLoginMovesTheCountToTheWeekBefore) {
    struct Case {
        DateTimeData lastLogin;
        DateTimeData now;
        int weeklyLevel;
        int lastWeekScore;
    };
    for (const Case& one : std::vector<Case>{
             {{2026, 12, 30, 9, 0, 0}, {2027, 1, 1, 9, 0, 0}, 6, 1},  // the new year in mid-week: the contest runs
             {{2027, 1, 1, 9, 0, 0}, {2027, 1, 4, 9, 0, 0}, 0, 6},    // Monday
         }) {
        // Both counts are set anew for each case. On Friday they stay 6 and 1; on the following
        // Monday the 6 becomes last week's score, replacing the 1, and the running count drops to
        // 0.
        Database::SetWeeklyLevel(6);
        Database::SetLastWeekScore(1);
        LastLoginCache::lastLogin = one.lastLogin;
        Engine::Scene::Create("Home").AddComponent<CheckResetWeeklyLevel>();
        Frames(2);
        ServerTime(one.now);
        EXPECT_EQ(Database::WeeklyLevel(), one.weeklyLevel);
        EXPECT_EQ(Database::LastWeekScore(), one.lastWeekScore);
    }
    // The check leaves the server's latest time behind as the last login, ready for the next
    // comparison.
    EXPECT_EQ(LastLoginCache::lastLogin, DateTimeData(2027, 1, 4, 9, 0, 0));

    // Without a last login from the server nothing is reset.
    LastLoginCache::lastLogin.reset();
    Engine::Scene::Create("Home").AddComponent<CheckResetWeeklyLevel>();
    Frames(2);
    // Weeks have passed by this date, so a known last login would have moved the 0 over the 6;
    // both values staying put shows that the check was skipped.
    ServerTime({2027, 2, 1, 0, 0, 0});
    EXPECT_EQ(Database::WeeklyLevel(), 0);
    EXPECT_EQ(Database::LastWeekScore(), 6);
}

}  // namespace
}  // namespace Tavimo::Runtime::Leaderboard::WeeklyContest

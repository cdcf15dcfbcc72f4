#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "net/userdata/DateTimeData.h"
#include "rewards/time/MonoCountdown.h"
#include "rewards/time/TargetTimes.h"
#include "social/weekly/WeeklyContestMessages.h"

#include <optional>
#include <vector>

namespace Tavimo::Runtime::Leaderboard::WeeklyContest {

/// A component that does something when its countdown runs out.
class EventExpiredTimeRefresh : public Engine::Component {
protected:
    void OnCreate() override;
    void OnDestroy() override;
    virtual void Refresh() = 0;

    Engine::Ref<TimeUtility::MonoCountdown> timer;

    DESCRIBE(EventExpiredTimeRefresh, (), (timer))
};

/// A countdown that only runs out.
class WeeklyContestRefresh : public EventExpiredTimeRefresh {
protected:
    void Refresh() override {}

    DESCRIBE(WeeklyContestRefresh, (EventExpiredTimeRefresh), ())
};

/// The end of the contest week: seven days after its local start.
class WeeklyContestTargetTime : public TimeUtility::ITargetTimeStrategy {
public:
    Platform::DateTime EndTime() const override;
    Platform::TimeSpan GetRemainTime(const Platform::DateTime& endTime) const override;

    DESCRIBE(WeeklyContestTargetTime, (TimeUtility::ITargetTimeStrategy), ())
};

/// The contest's week: asks the server for a group, starts the week on the server's clock once the group is there,
/// and ends it when the server's clock has passed the week's end, after each won level and when the screen's
/// countdown runs out. The client decides when a week starts and ends; the server hands out opponents and counts.
class WeeklyContestEventManager : public EventExpiredTimeRefresh {
public:
    static constexpr int DAYS = 7;
    /// The server's clock is read this much ahead, so that a check at the very end does not miss it.
    static constexpr double END_CHECK_LEAD_SECONDS = 5;

    /// Counts `addValue` won levels (one save), then checks whether the week has ended.
    static void CheckAndAddScore(int addValue);
    /// Asks whether the server's clock has passed the week's end; ends the contest once when it has.
    static void CheckEndEvent();
    /// Asks the server for a new group; its answer, and then the server's time, start a new week.
    void RequestInitData();

    static TimeUtility::DateTimeData EventStartTime();
    static void SetEventStartTime(const TimeUtility::DateTimeData& start);
    /// Local midnight seven days after the start.
    static Platform::DateTime EventEndTime();
    /// The local Monday 00:00 that starts a week joined at the server's time `serverUtc`: this week's Monday, or the
    /// next day on a Sunday.
    static TimeUtility::DateTimeData WeekStartFor(TimeUtility::DateTimeData serverUtc);

    const std::vector<WeeklyContestRank>& Participants() const { return participants; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Refresh() override;

private:
    void OnInitDataResponse(const ScWeeklyContestInitData& answer);
    void SetStartTime(const TimeUtility::DateTimeData& start);

    std::vector<WeeklyContestRank> participants;
    WeeklyContestRank playerParticipant;
    Engine::Subscription initAnswer;
    bool askingTime = false;

    DESCRIBE(WeeklyContestEventManager, (EventExpiredTimeRefresh), ())
};

/// Moves the player's count of won levels to the week before's when a new week has begun since the player's previous
/// login, once each time it is created, after the login.
class CheckResetWeeklyLevel : public Engine::Component {
public:
    /// Whether `now` falls in a later week than `lastLogin`, weeks beginning on Monday, both read as they stand.
    static bool InLaterWeek(TimeUtility::DateTimeData lastLogin, TimeUtility::DateTimeData now);

protected:
    void OnCreate() override;

private:
    Engine::Routine CheckReset();

    DESCRIBE(CheckResetWeeklyLevel, (), ())
};

}  // namespace Tavimo::Runtime::Leaderboard::WeeklyContest

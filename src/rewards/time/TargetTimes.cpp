/*
 * Computes the ends of the timers afresh on each call, from a clock or the player record.
 */
#include "rewards/time/TargetTimes.h"

#include "net/data/Database.h"
#include "rewards/time/TimeSchedulers.h"

namespace TimeUtility {

Platform::DateTime EndWeekTargetTime::EndTime() const {
    return WeekEventScheduler::GetEndOfWeek();
}

Platform::DateTime DailyTargetTime::EndTime() const {
    return DayEventScheduler::GetEndOfDay(Platform::Clock::Now());
}

// The end is in local time, so now must be local too; the base's UTC clock would shift the result
// by the zone's offset.
Platform::TimeSpan DailyTargetTime::GetRemainTime(const Platform::DateTime& endTime) const {
    return DayEventScheduler::GetCurrentTimeRemain(endTime);
}

// Date() drops the time of day: 14:20 on 5 March gives 00:00 on 6 March.
Platform::DateTime UtcDailyTargetTime::EndTime() const {
    return Platform::Clock::UtcNow().Date() + Platform::TimeSpan(Platform::TimeSpan::TICKS_PER_DAY);
}

}  // namespace TimeUtility

Platform::DateTime DailyRewardFreeTargetTime::EndTime() const {
    return Tavimo::Runtime::Database::DailyRewardFreeRewardExpireTime();
}

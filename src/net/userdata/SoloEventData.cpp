/*
 * Finds when the streak quest's daily UTC milestone next falls and, from the time left until then,
 * whether the short wait applies; the overloads without an argument read the clock.
 */
#include "net/userdata/SoloEventData.h"

namespace Tavimo::Runtime {

Platform::DateTime StreakQuestGameData::NextDailyMilestone(const Platform::DateTime& now) {
    const Platform::DateTime utc = now.ToUniversal();
    const Platform::DateTime milestone =
        utc.Date() + Platform::TimeSpan::FromMinutes(DAILY_MILESTONE_HOUR * 60 + DAILY_MILESTONE_MINUTE);
    return utc > milestone ? milestone + Platform::TimeSpan::FromDays(1) : milestone;
}

Platform::DateTime StreakQuestGameData::NextDailyMilestone() {
    return NextDailyMilestone(Platform::Clock::UtcNow());
}

Platform::TimeSpan StreakQuestGameData::TimeToDailyMilestone(const Platform::DateTime& now) {
    return NextDailyMilestone(now) - now;
}

Platform::TimeSpan StreakQuestGameData::TimeToDailyMilestone() {
    return TimeToDailyMilestone(Platform::Clock::UtcNow());
}

bool StreakQuestGameData::CanResetQuest() {
    // The comparison is strict: at 07:00 UTC exactly 60 minutes remain and the answer is false, at
    // 06:59 it is true, and just after 08:00 it is true again.
    return TimeToDailyMilestone() > Platform::TimeSpan::FromMinutes(TimeBlockResetInMinutes);
}

}  // namespace Tavimo::Runtime

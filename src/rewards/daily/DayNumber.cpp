/*
 * Turns the UTC clock into whole days since Milestone and back: 2000-01-02 06:00 is day 1, and
 * StartOf(1) is 2000-01-02 00:00.
 */
#include "rewards/daily/DayNumber.h"

namespace Tavimo::Runtime::Reward {

const Platform::DateTime DayNumber::Milestone(2000, 1, 1, 0, 0, 0, 0, Platform::DateTimeKind::Utc);

int64_t DayNumber::Today() {
    return (Platform::Clock::UtcNow() - Milestone).Ticks() / Platform::TimeSpan::TICKS_PER_DAY;
}

Platform::DateTime DayNumber::StartOf(int64_t day) {
    return Milestone + Platform::TimeSpan(day * Platform::TimeSpan::TICKS_PER_DAY);
}

}  // namespace Tavimo::Runtime::Reward

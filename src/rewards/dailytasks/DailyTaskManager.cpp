/*
 * Clears the day's task records when the UTC day number moves on. IsChangeDay only compares, and
 * stays true until OnNextDay stores the new number.
 */
#include "rewards/dailytasks/DailyTaskManager.h"

#include "net/data/Database.h"
#include "rewards/time/MonoCountdown.h"
#include "rewards/time/TimeSchedulers.h"

using Tavimo::Runtime::Database;
using TimeUtility::WeekEventScheduler;

// On day 10 this gives FirstTimeOfWeek plus 11 days, the very start of day 11.
Platform::DateTime EndOfUtcDayTargetTime::EndTime() const {
    const auto tomorrow = WeekEventScheduler::GetDaySinceStart() + 1;
    return WeekEventScheduler::FirstTimeOfWeek + Platform::TimeSpan(Platform::TimeSpan::TICKS_PER_DAY * tomorrow);
}

void DailyTaskManager::OnCreate() {
    SerializedMonoBehaviourSingleton::OnCreate();
    if (countdown) {
        countdown->RegistryExpireTime(*this, [this] { OnNextDay(); });
    }
}

void DailyTaskManager::OnDestroy() {
    if (countdown) {
        countdown->UnRegistryExpireTime(*this);
    }
    SerializedMonoBehaviourSingleton::OnDestroy();
}

void DailyTaskManager::OnEnable() {
    if (IsChangeDay()) {
        OnNextDay();
    }
}

bool DailyTaskManager::IsChangeDay() {
    const int today = WeekEventScheduler::GetDaySinceStart();
    if (today == Database::DailyTaskNoTificationCurrentDay()) {
        return false;
    }
    currentDay = today;
    return true;
}

void DailyTaskManager::OnNextDay() {
    Database::SetPlayerDailyTaskData({});
    Database::SetCurrentStar(0);
    Database::SetDailyTaskRewardMilestone(0);
    currentDay = WeekEventScheduler::GetDaySinceStart();
    // Stored after the clears, so the day is marked as begun only once they are done; without it
    // each enable would wipe the progress again.
    Database::SetDailyTaskNoTificationCurrentDay(currentDay);
}

#pragma once

#include "engine/records/Json.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"
#include "rewards/time/TargetTimes.h"

namespace TimeUtility {
class MonoCountdown;
}

/// The next 00:00 UTC, when the day number of the daily tasks changes.
class EndOfUtcDayTargetTime : public TimeUtility::ITargetTimeStrategy {
public:
    Platform::DateTime EndTime() const override;

    DESCRIBE(EndOfUtcDayTargetTime, (TimeUtility::ITargetTimeStrategy), ())
};

/// Starts the daily tasks afresh on a new UTC day: when enabled on a day other than the stored one, and when its
/// countdown reaches the end of the day.
class DailyTaskManager : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<DailyTaskManager> {
public:
    /// True, keeping today's number, when the stored day of the last reset is not today.
    bool IsChangeDay();
    /// Today's progress, stars and chests back to nothing; today's number stored as the day of the reset.
    void OnNextDay();
    void ResetData() { OnNextDay(); }
    /// Runs the day change now when the scene's manager has not seen today yet, as after the clock moved on while a
    /// screen stayed open; what a daily-task screen shows is read after it.
    static void StartTodayIfNew() {
        if (DailyTaskManager* manager = Instance(); manager && manager->IsChangeDay()) {
            manager->OnNextDay();
        }
    }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;

private:
    Engine::Ref<TimeUtility::MonoCountdown> countdown;
    int currentDay = 0;

    DESCRIBE(DailyTaskManager, (), (countdown))
};

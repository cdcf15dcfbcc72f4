#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "rewards/time/MonoCountdown.h"

#include <memory>

/// Listens for the end of the local day through the countdown its template gives it, which runs on the strategy
/// the template chose (not on `targetTime`). Nothing happens at the day's end yet.
class TimeManager : public Engine::Component {
public:
    void OnNextDay() {}

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<TimeUtility::ITargetTimeStrategy> targetTime = std::make_shared<TimeUtility::DailyTargetTime>();
    Engine::Ref<TimeUtility::MonoCountdown> countdown;

    DESCRIBE(TimeManager, (), (targetTime, countdown))
};

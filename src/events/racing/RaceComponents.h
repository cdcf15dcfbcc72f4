#pragma once

#include "board/level/BoardSignals.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/signals/Handlers.h"
#include "events/racing/RaceDataController.h"
#include "framework/signals/MonoSubscriber.h"
#include "framework/singletons/MonoSingleton.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tavimo::Runtime::Race {

/// Asks the server whether a race event runs, once the player is logged in. Every call sends its own question, but
/// the answer's flags and the caller are shared by the calls in flight: the first answer completes them all, and the
/// latest caller is the one whose end drops the callbacks. A question never answered calls neither callback.
template <class Self, class Event>
class RaceCheckEventExist : public Pennick::MonoSingleton<Self> {
public:
    /// `onAvailable` hears the event's end from the answer (never set for an event whose answer has no times).
    void CheckEventExist(std::function<void(TimeUtility::DateTimeData)> onAvailable,
                         std::function<void()> onUnavailable, Engine::Transform& caller);

    bool isChecking = false;
    bool isEventExist = false;
    TimeUtility::DateTimeData endTime = TimeUtility::DateTimeData::NotSet();

private:
    Engine::Routine Check(std::function<void(TimeUtility::DateTimeData)> onAvailable,
                          std::function<void()> onUnavailable);
    void OnResultReceived(bool exist, const TimeUtility::DateTimeData& end);

    Engine::Ref<Engine::Transform> caller;
    std::vector<std::shared_ptr<Engine::Subscription>> waits;
};

/// The level scene's count of a race: every won level, whatever the event's state.
template <class Event>
class RaceCounter : public MonoSubscriber<RetrySignal> {
public:
    bool OnSignal(const RetrySignal&) override { return true; }

protected:
    void OnStart() override;
};

}  // namespace Tavimo::Runtime::Race

namespace Tavimo::Runtime::RacingTour {

class RacingTourCheckEventExist : public Race::RaceCheckEventExist<RacingTourCheckEventExist, Race::RacingTourEvent> {
    DESCRIBE(RacingTourCheckEventExist, (), ())
};

class RacingTourCounter : public Race::RaceCounter<Race::RacingTourEvent> {
    DESCRIBE(RacingTourCounter, (), ())
};

}  // namespace Tavimo::Runtime::RacingTour

namespace Tavimo::Runtime::VoyageTreasure {

class VoyageTreasureCheckEventExist
    : public Race::RaceCheckEventExist<VoyageTreasureCheckEventExist, Race::VoyageTreasureEvent> {
    DESCRIBE(VoyageTreasureCheckEventExist, (), ())
};

class VoyageTreasureCounter : public Race::RaceCounter<Race::VoyageTreasureEvent> {
    DESCRIBE(VoyageTreasureCounter, (), ())
};

}  // namespace Tavimo::Runtime::VoyageTreasure

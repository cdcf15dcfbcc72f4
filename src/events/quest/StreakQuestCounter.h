#pragma once

#include "board/level/BoardSignals.h"
#include "framework/signals/MonoSubscriber.h"

namespace Tavimo::Runtime::StreakQuest {

/// The level scene's count of the quest's streak: a win counts up, a loss or a retry down, and a revive or extra
/// moves after a loss give the lost step back. It counts in every state; a start or a finish resets the count.
class StreakQuestCounter : public MonoSubscriber<RetrySignal> {
public:
    bool OnSignal(const RetrySignal& signal) override;

protected:
    /// The four level notices are heard from here until the counter is destroyed.
    void OnStart() override;

    DESCRIBE(StreakQuestCounter, (), ())
};

}  // namespace Tavimo::Runtime::StreakQuest

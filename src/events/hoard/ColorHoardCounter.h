#pragma once

#include "board/level/BoardSignals.h"
#include "events/hoard/ColorHoardStageManifest.h"
#include "framework/signals/MonoSubscriber.h"

namespace Tavimo::Runtime::Event::ColorHoard {

/// Climbs the ladder in the level as runs of the event colour are cleared, from the cached progress; a won level
/// reports the new progress, a lost one drops what this play collected, and a revive brings back what it had at the
/// loss. Extra moves after running out are not a revive. Before the ladder is built nothing counts.
class ColorHoardCounter : public MonoSubscriber<StartEatSignal> {
public:
    bool OnSignal(const StartEatSignal& signal) override;
    /// A cleared run of `amount` pieces of `color`: it advances one stage at most.
    void Count(HexColor color, int amount);

    int CurrentStage() const { return currentStage; }
    int CurrentScore() const { return currentScore; }

    /// Back to the cached progress.
    void ResetFromCache();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnWin();
    void OnLose();
    void OnRevive();

    int currentStage = 0;
    int currentScore = 0;
    const ColorHoardStageData* currentStageData = nullptr;
    int tempCurrentStage = 0;
    int tempCurrentScore = 0;
    std::vector<Engine::Subscription> notices;

    DESCRIBE(ColorHoardCounter, (), ())
};

}  // namespace Tavimo::Runtime::Event::ColorHoard

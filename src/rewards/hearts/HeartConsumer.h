#pragma once

#include "board/level/BoardSignals.h"
#include "framework/signals/MonoSubscriber.h"

namespace HeartSystem {

/// Charges the level scene's lives: a retry costs one, and so does leaving a lost level unresolved (no revive, no
/// more moves, no retry). Going to the background during such a loss takes the life at once, in case the app is then
/// closed; coming back gives back only what was taken, and leaving afterwards charges nothing more.
class HeartConsumer : public Tavimo::Runtime::MonoSubscriber<Tavimo::Runtime::RetrySignal> {
public:
    static constexpr const char* LOSE_WHERE = "Lose";

    bool OnSignal(const Tavimo::Runtime::RetrySignal& signal) override;

protected:
    void OnDestroy() override;
    void OnPause(bool paused) override;

private:
    /// Lives taken on going to the background, to give back on return.
    int takenInBackground = 0;
    bool chargedInBackground = false;

    DESCRIBE(HeartConsumer, (), ())
};

}  // namespace HeartSystem

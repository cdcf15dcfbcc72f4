#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/RectTransform.h"

/// Looping turns that say "wait": a loading icon that steps round and a clock hand that ticks.
namespace Tavimo::Runtime::UI {

/// Turns its object 45 degrees clockwise every `duration` seconds of real time while enabled, from upright.
class LoadingIcon : public Engine::Component {
public:
    static constexpr float STEP_DEGREES = -45;

    /// Starts over from upright; the tween returned is already running.
    Engine::Sequence DoLoading();
    void DoKill();

protected:
    void OnEnable() override { DoLoading(); }
    void OnDisable() override { DoKill(); }

private:
    float duration = 0.1f;

    DESCRIBE(LoadingIcon, (), (duration))
};

/// Ticks `clockHand` a quarter turn a second with a little overshoot, 90, 180, 270, 360 and round again. The angle
/// it reached survives being disabled.
class ClockHand : public Engine::Component {
public:
    static constexpr int STEP_DEGREES = 90;
    static constexpr float STEP_SECONDS = 1;

    int Angle() const { return angle; }

protected:
    void OnEnable() override;

private:
    Engine::Routine Tick();

    Engine::Ref<Engine::UI::RectTransform> clockHand;
    int angle = 0;

    DESCRIBE(ClockHand, (), (clockHand))
};

}  // namespace Tavimo::Runtime::UI

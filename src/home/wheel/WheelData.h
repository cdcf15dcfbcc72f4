#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Notice.h"

namespace Engine::UI {
class Label;
}

namespace Tavimo::Runtime::UI {
class SimpleSlider;
}

namespace WheelUI {

/// The lucky wheel's counters, kept in the player record: wins since the last spin and spins made. Each spin raises
/// the wins the next one needs by five, from five up to twenty.
struct WheelData {
    static constexpr int MAX_TARGET = 20;
    static constexpr int FIRST_TARGET = 5;
    static constexpr int TARGET_STEP = 5;

    static int TargetWheel();
    static int WinCount();
    static void SetWinCount(int count);
    static bool CanSpin() { return WinCount() >= TargetWheel(); }
    /// One spin more, and the wins count again from zero.
    static void OnSpinEnd();

    /// Raised after a spin; the displays redraw on it.
    static inline Engine::Notice<> OnDataChange;
};

/// Counts every won level towards the next spin, also while a spin is already due.
class WheelCounter : public Engine::Component {
protected:
    void OnCreate() override;

    DESCRIBE(WheelCounter, (), ())
};

/// Shows the wheel's counters; redraws when enabled and, while enabled, after each spin or change of the counters.
class WheelDisplay : public Engine::Component {
public:
    virtual void Display() = 0;

protected:
    void OnCreate() override;
    void OnEnable() override { Display(); }

    DESCRIBE(WheelDisplay, (), ())
};

/// "wins/target", the wins capped at the target, and a bar of the same when it has one.
class TargetWheelDisplay : public WheelDisplay {
public:
    void Display() override;

private:
    Engine::Ref<Engine::UI::Label> info;
    Engine::Ref<Tavimo::Runtime::UI::SimpleSlider> slider;

    DESCRIBE(TargetWheelDisplay, (WheelDisplay), (info, slider))
};

/// Shows its object while a spin is due.
class TagWheelDisplay : public WheelDisplay {
public:
    void Display() override;

private:
    Engine::Ref<Engine::Object> tagGo;

    DESCRIBE(TagWheelDisplay, (WheelDisplay), (tagGo))
};

}  // namespace WheelUI

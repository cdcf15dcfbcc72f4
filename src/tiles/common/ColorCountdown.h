#pragma once

#include "board/data/HexColor.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Label;
}

namespace Tavimo::Runtime {

/// Counts the pieces of one colour cleared anywhere on the board towards a number, and counts a label down to what
/// is still missing. The colour tile and the colour box open by it.
struct ColorCountdown {
    static constexpr float COUNT_SECONDS = 0.5f;

    HexColor color = HexColor::NONE;
    int point = 0;
    /// Never above `point` through counting.
    int claimed = 0;
    /// What the label shows while it counts down.
    int displayClaimed = 0;

    bool Reached() const { return claimed >= point; }
    int Remaining() const { return point - claimed; }
    /// Adds a cleared run of `runColor`; true when this run reached the number. Runs of other colours, and runs after
    /// the number was reached, count nothing.
    bool Add(HexColor runColor, int amount);
    /// The label counts down from what it shows to what is missing, as a tween on `owner`; any count still running
    /// there is stopped first.
    void CountDown(Engine::Transform& owner, Engine::UI::Label* label);
    /// The label shows what is missing at once.
    void Show(Engine::UI::Label* label);
};

}  // namespace Tavimo::Runtime

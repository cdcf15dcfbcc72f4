/*
 * Keeps the wheel's rules on top of the stored win and spin counts, and redraws the displays when
 * these change. A won level adds a win; a finished spin adds a spin and clears the wins, which in
 * turn moves the target.
 */
#include "home/wheel/WheelData.h"

#include "board/level/LevelNotices.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "framework/widgets/SimpleSlider.h"
#include "net/data/Database.h"

#include <fmt/format.h>

#include <algorithm>

using Tavimo::Runtime::Database;

namespace WheelUI {

int WheelData::TargetWheel() {
    // No spins give 5, one gives 10, three give 20; a fourth would give 25 and is capped at 20.
    return std::min(TARGET_STEP * Database::SpinCount() + FIRST_TARGET, MAX_TARGET);
}

int WheelData::WinCount() {
    return Database::WinCount();
}

void WheelData::SetWinCount(int count) {
    Database::SetWinCount(count);
}

void WheelData::OnSpinEnd() {
    Database::SetSpinCount(Database::SpinCount() + 1);
    // Wins beyond the target are not carried over: 7 wins at a target of 5 also become 0.
    Database::SetWinCount(0);
}

void WheelCounter::OnCreate() {
    Tavimo::Runtime::LevelNotices::Won.Subscribe(*this, [] { WheelData::SetWinCount(WheelData::WinCount() + 1); });
}

void WheelDisplay::OnCreate() {
    WheelData::OnDataChange.Subscribe(*this, [this] {
        // A disabled display skips the redraw and catches up in OnEnable.
        if (ActiveAndEnabled()) {
            Display();
        }
    });
    Database::OnChanged.Subscribe(*this, [this](Database::Group group) {
        if (Database::Touches(group, Database::Group::LuckyWheel) && ActiveAndEnabled()) {
            Display();
        }
    });
}

void TargetWheelDisplay::Display() {
    const int target = WheelData::TargetWheel();
    // With 7 wins and a target of 5 the text reads 5/5 and the bar is full.
    const int wins = std::min(WheelData::WinCount(), target);
    if (info) {
        info->SetText(fmt::format("{0}/{1}", wins, target));
    }
    if (slider) {
        slider->SetMaxValue(static_cast<float>(target));
        slider->SetValue(static_cast<float>(wins));
    }
}

void TagWheelDisplay::Display() {
    if (tagGo) {
        tagGo->SetActive(WheelData::CanSpin());
    }
}

}  // namespace WheelUI

/*
 * Runs the wheel's popup around the spin of its PickerWheel. The start of a spin locks the button
 * and blocks input; its end updates the counters, releases input, redraws and then gives out the
 * prize. Whether a spin is due comes from WheelData.
 */
#include "home/wheel/WheelPopUp.h"

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "framework/popups/PopUp.h"
#include "framework/widgets/InputBlockers.h"
#include "home/wheel/PickerWheel.h"
#include "home/wheel/WheelData.h"
#include "rewards/display/RewardDisplayUtility.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace WheelUI {
namespace {

using Tavimo::Runtime::UI::BlockUI;

int Channel(float value) {
    // Clamping keeps each channel at two hex digits: 0.5 becomes 127.5, is rounded to 128 and
    // printed as 80, while 1.7 counts as 1 and gives FF.
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

std::string WheelPopUp::HexOf(Engine::Color color) {
    return fmt::format("{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b));
}

void WheelPopUp::Open() {
    if (auto* popup = Brackwell::Runtime::PopUp::GetDefault<WheelPopUp>()) {
        Brackwell::Runtime::DoShow(*popup);
    }
}

void WheelPopUp::OnStart() {
    if (pickerWheel) {
        pickerWheel->onSpinStart.Subscribe(*this, [this] { OnSpinStart(); });
        pickerWheel->onSpinEnd.Subscribe(*this, [this](const WheelPiece& piece) { OnSpinEnd(piece); });
    }
}

void WheelPopUp::RefreshAll() {
    // Read once, so the buttons and the text agree.
    const bool canSpin = WheelData::CanSpin();
    RefreshButton(canSpin);
    if (!info) {
        return;
    }
    if (canSpin) {
        info->SetText("<color=#" + HexOf(startSpinColor) + ">LET'S SPIN!</color>");
    } else {
        info->SetText(fmt::format("WIN <color=#{0}>{1} LEVEL</color> TO SPIN THE WHEEL", HexOf(levelColor),
                                  WheelData::TargetWheel()));
    }
}

void WheelPopUp::RefreshButton(bool canSpin) {
    if (spinButton) {
        spinButton->SetActive(canSpin);
    }
    if (lockButton) {
        lockButton->SetActive(!canSpin);
    }
}

void WheelPopUp::OnSpinStart() {
    // Passed as false outright, since the counters still say a spin is due until OnSpinEnd
    // advances them.
    RefreshButton(false);
    if (BlockUI* blocker = BlockUI::Instance()) {
        // Paired with the Unlock in OnSpinEnd, which runs when the wheel has stopped.
        blocker->Block();
    }
}

void WheelPopUp::OnSpinEnd(const WheelPiece& piece) {
    // A copy: the wheel's piece stays the wheel's.
    const std::shared_ptr<IGift> gift = piece.gift;
    // Comes before the notice and RefreshAll, which both read the counters. After the first spin
    // they then find 0 wins and a target of 10, and the button locks.
    WheelData::OnSpinEnd();
    if (BlockUI* blocker = BlockUI::Instance()) {
        blocker->Unlock();
    }
    WheelData::OnDataChange();
    RefreshAll();
    // A piece without a gift still uses up the spin, but nothing is claimed or shown.
    if (gift) {
        gift->ClaimGift(REWARD_REASON);
        Tavimo::Runtime::Reward::RewardDisplayUtility::Show({gift});
    }
}

}  // namespace WheelUI

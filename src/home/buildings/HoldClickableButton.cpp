/*
 * Turns pointer presses into two notices: the press starts a timer, the frame update adds to it
 * and raises the hold notice, and the release raises the click notice.
 */
#include "home/buildings/HoldClickableButton.h"

#include "engine/scene/Time.h"

namespace Tavimo::Runtime {

void HoldClickableButton::OnPointerDown(const Engine::UI::PointerData& /*pointer*/) {
    _elapsedTime = 0;
    _isHoldingButton = true;
}

void HoldClickableButton::OnPointerUp(const Engine::UI::PointerData& /*pointer*/) {
    CancelHold();
}

void HoldClickableButton::CancelHold() {
    if (_isHoldingButton) {
        OnClicked();
    }
    _isHoldingButton = false;
}

void HoldClickableButton::OnUpdate() {
    if (!_isHoldingButton) {
        return;
    }
    _elapsedTime += Engine::Time::Delta();
    if (_elapsedTime > _holdDuration) {
        // At most one repeat comes per frame: a frame of 0.1 seconds still raises one, and the
        // excess time is dropped.
        _elapsedTime = 0;
        _holdDuration = REPEAT_SECONDS;
        OnHoldClicked();
    }
}

void HoldClickableButton::Click() {
    OnClicked();
}

void HoldClickableButton::HoldClick() {
    _elapsedTime = 0;
    _isHoldingButton = true;
    _holdDuration = REPEAT_SECONDS;
    OnHoldClicked();
}

void HoldClickableButton::ToggleHoldingButton(bool isPointerDown) {
    // Passing false ends the hold without raising OnClicked, unlike CancelHold.
    _isHoldingButton = isPointerDown;
    if (isPointerDown) {
        _elapsedTime = 0;
    }
}

}  // namespace Tavimo::Runtime

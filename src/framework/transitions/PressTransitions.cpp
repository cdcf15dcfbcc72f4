/*
 * Pointer handlers drive a scale or a face position between a rest and a pressed pose, each time
 * killing the running tween before starting the next. Disabling skips the tween and sets the rest
 * pose directly. `JumpTransition` adds a routine of idle hops on the same face, and `onTransition`
 * keeps new hops from starting during a press or the return after it.
 */
#include "framework/transitions/PressTransitions.h"

#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/RectTransform.h"

#include <glm/geometric.hpp>

#include <string>

namespace Tavimo::Runtime::UI {

void AutoScaleTransition::OnCreate() {
    if (!scaleTarget) {
        scaleTarget = &GetTransform();
    }
}

void AutoScaleTransition::ScaleTo(Engine::Vector3 scale) {
    if (!scaleTarget) {
        return;
    }
    // Without this, a press and a quick release would leave two tweens writing the same scale.
    Engine::Tweens::Kill(*scaleTarget);
    Engine::Tweens::Scale(*scaleTarget, scale, duration);
}

void AutoScaleTransition::OnPointerDown(const Engine::UI::PointerData& /*pointer*/) {
    ScaleTo(end);
}

void AutoScaleTransition::OnPointerUp(const Engine::UI::PointerData& /*pointer*/) {
    ScaleTo(start);
}

// Sets the rest scale outright, so an object disabled while pressed is not still shrunk when it is
// shown again.
void AutoScaleTransition::OnDisable() {
    if (scaleTarget) {
        Engine::Tweens::Kill(*scaleTarget);
        scaleTarget->SetLocalScale(start);
    }
}

void AutoShrugTransition::Capture(const char* suffix) {
    if (bottom) {
        anchorPositionBottom = bottom->AnchoredPosition();
    }
    if (top) {
        anchorPositionTop = top->AnchoredPosition();
        // With instance id 42 the face is named "42" here, or "42Jump" when a `JumpTransition`
        // captures it.
        top->GetObject().SetName(std::to_string(GetObject().InstanceId()) + suffix);
    }
}

void AutoShrugTransition::OnCreate() {
    Capture("");
}

void AutoShrugTransition::KillTravel() {
    if (top) {
        Engine::Tweens::Kill(*top);
    }
}

Engine::Tween AutoShrugTransition::Travel(Engine::Vector2 anchor) {
    const float full = glm::length(anchorPositionBottom - anchorPositionTop);
    const float left = glm::length(top->AnchoredPosition() - anchor);
    // Keeps the speed constant: with `transitionTime` 0.1, a full travel of 20 and 10 left to go,
    // this gives 0.05 seconds. The test avoids dividing by zero when both rest positions coincide.
    const float seconds = full > 0 ? transitionTime * left / full : 0;
    // `SetTarget` ties the tween to the face, which is what `KillTravel` kills by. Callers check
    // `top` first, as it is used here untested.
    return Engine::Tweens::To(top->AnchoredPositionProperty(), anchor, seconds)
        .SetEase(Engine::Ease::Linear)
        .SetTarget(*top);
}

void AutoShrugTransition::OnPointerDown(const Engine::UI::PointerData& /*pointer*/) {
    if (top) {
        KillTravel();
        Travel(anchorPositionBottom);
    }
}

void AutoShrugTransition::OnPointerUp(const Engine::UI::PointerData& /*pointer*/) {
    if (top) {
        KillTravel();
        Travel(anchorPositionTop);
    }
}

void AutoShrugTransition::OnDisable() {
    if (top) {
        KillTravel();
        top->SetAnchoredPosition(anchorPositionTop);
    }
}

void JumpTransition::OnCreate() {
    Capture("Jump");
}

void JumpTransition::OnEnable() {
    StartRoutine(IdleHops());
}

void JumpTransition::OnPointerDown(const Engine::UI::PointerData& pointer) {
    onTransition = true;
    AutoShrugTransition::OnPointerDown(pointer);
}

void JumpTransition::OnPointerUp(const Engine::UI::PointerData& /*pointer*/) {
    if (!top) {
        return;
    }
    KillTravel();
    // Starts the return itself instead of calling the base handler, because it needs the tween to
    // hang the completion on. The flag drops only once the face arrives, not at the release.
    Travel(anchorPositionTop).OnComplete([this] { onTransition = false; });
}

Engine::Routine JumpTransition::IdleHops() {
    while (Enabled()) {
        // The wait comes first, so nothing hops right after enabling. With the defaults,
        // undisturbed hops start about 3.8 seconds apart: 3 of waiting, 0.3 down and 0.5 up.
        co_await Engine::Seconds(gapTime);
        // Tested after the wait, since a press, a disable or the loss of the face can happen
        // during it. `continue` returns to the loop condition, so a held face costs another whole
        // `gapTime`.
        if (onTransition || !top || !Enabled()) {
            continue;
        }
        Engine::Sequence hop;
        // Gives the hop the same target as a travel, so that a press can kill it through
        // `KillTravel`.
        hop.SetTarget(*top);
        hop.Append(Engine::Tweens::To(top->AnchoredPositionProperty(), anchorPositionBottom, idleTimeDown)
                       .SetEase(Engine::Ease::OutExpo));
        Engine::Tween up = Engine::Tweens::To(top->AnchoredPositionProperty(), anchorPositionTop, idleTimeUp);
        if (!idleCurveUp.Empty()) {
            up.SetEase(idleCurveUp);
        }
        hop.Append(up);
        co_await hop;
    }
}

}  // namespace Tavimo::Runtime::UI

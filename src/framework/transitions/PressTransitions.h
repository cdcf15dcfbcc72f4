#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tweens/AnimationCurve.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

/// Press feedback that a button's face gives by itself while a finger holds it. Put one on the face (the object the
/// pointer lands on, or one above it below the `Button`), so that the button keeps the click.
namespace Tavimo::Runtime::UI {

/// Shrinks `scaleTarget` to `end` while pressed and brings it back to `start` on release.
class AutoScaleTransition : public Engine::Component, public Engine::UI::IPointerDown, public Engine::UI::IPointerUp {
public:
    void OnPointerDown(const Engine::UI::PointerData& pointer) override;
    void OnPointerUp(const Engine::UI::PointerData& pointer) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void ScaleTo(Engine::Vector3 scale);

    Engine::Ref<Engine::Transform> scaleTarget;  // its own transform when none is set
    float duration = 0.2f;
    Engine::Vector3 start{1, 1, 1};
    Engine::Vector3 end{0.95f, 0.95f, 0.95f};

    DESCRIBE(AutoScaleTransition, (), (scaleTarget, duration, start, end))
};

/// Pushes the face `top` down onto the marker `bottom` while pressed, at a speed that makes a full travel last
/// `transitionTime`, so a press released halfway returns in half the time. The two rest positions are taken when it
/// is created; when they coincide the face simply stays.
class AutoShrugTransition : public Engine::Component, public Engine::UI::IPointerDown, public Engine::UI::IPointerUp {
public:
    void OnPointerDown(const Engine::UI::PointerData& pointer) override;
    void OnPointerUp(const Engine::UI::PointerData& pointer) override;

    Engine::Vector2 AnchorPositionTop() const { return anchorPositionTop; }
    Engine::Vector2 AnchorPositionBottom() const { return anchorPositionBottom; }

protected:
    void OnCreate() override;
    void OnDisable() override;

    /// Names the face after this object's instance id, with `suffix`.
    void Capture(const char* suffix);
    /// Moves the face to `anchor` in the share of `transitionTime` that the distance left calls for.
    Engine::Tween Travel(Engine::Vector2 anchor);
    void KillTravel();

    float transitionTime = 0.1f;
    Engine::Ref<Engine::UI::RectTransform> top;
    Engine::Ref<Engine::UI::RectTransform> bottom;
    Engine::Vector2 anchorPositionTop{0, 0};
    Engine::Vector2 anchorPositionBottom{0, 0};

    DESCRIBE(AutoShrugTransition, (), (transitionTime, top, bottom))
};

/// An `AutoShrugTransition` whose face also hops by itself every `gapTime` seconds while nobody holds it.
class JumpTransition : public AutoShrugTransition {
public:
    void OnPointerDown(const Engine::UI::PointerData& pointer) override;
    void OnPointerUp(const Engine::UI::PointerData& pointer) override;

    /// From a press until the face is back at rest after the release.
    bool OnTransition() const { return onTransition; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Engine::Routine IdleHops();

    float gapTime = 3;
    float idleTimeDown = 0.3f;
    float idleTimeUp = 0.5f;
    Engine::AnimationCurve idleCurveUp;
    bool onTransition = false;

    DESCRIBE(JumpTransition, (AutoShrugTransition), (gapTime, idleTimeDown, idleTimeUp, idleCurveUp))
};

}  // namespace Tavimo::Runtime::UI

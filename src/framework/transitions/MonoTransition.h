#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/tweens/AnimationCurve.h"
#include "engine/tweens/Ease.h"
#include "engine/ui/RectTransform.h"
#include "framework/transitions/ITransition.h"
#include "framework/transitions/PlayOn.h"

/// Transitions placed by hand on the children of a popup or a screen, each tagged with the moment it plays; a
/// `TransitionControl` on the root joins those of one tag.
namespace Brackwell::Runtime {

/// A transition component: its tag is the name of `playOn`.
class MonoTransition : public Engine::Component, public ITransition {
public:
    std::string Tag() const override { return TagOf(playOn); }
    PlayOn GetPlayOn() const { return playOn; }
    void SetPlayOn(PlayOn playOn) { this->playOn = playOn; }

protected:
    /// `ease` left unset eases by `curve`, when the curve has keys; otherwise by the named ease.
    static void ApplyEase(Engine::Tween& tween, Engine::Ease ease, const Engine::AnimationCurve& curve);

private:
    PlayOn playOn = PlayOn::None;

    DESCRIBE(MonoTransition, (), (playOn))
};

/// Fades the object's `CanvasGroup` from `from` to `to`. The alpha jumps to `from` the moment the tween is asked
/// for, not when it starts, so a popup faded in from 0 is invisible until its fade begins.
class AlphaTransition : public MonoTransition {
public:
    Engine::Tween Get() override;

private:
    float from = 0;
    float to = 1;
    float duration = 0.3f;

    DESCRIBE(AlphaTransition, (MonoTransition), (from, to, duration))
};

/// Scales the object from `from` to `to`, always from `from` wherever the scale stands.
class AutoScale : public MonoTransition {
public:
    Engine::Tween Get() override;

private:
    Engine::Vector3 from{1, 1, 1};
    Engine::Vector3 to{1, 1, 1};
    Engine::Ease ease = Engine::Ease::Unset;
    Engine::AnimationCurve curve;
    float duration = 0.3f;

    DESCRIBE(AutoScale, (MonoTransition), (from, to, ease, curve, duration))
};

/// Moves a UI rect's anchored position to `target` from wherever it is when the tween starts. With
/// `isBackMovement` the target is the rect's rest position, taken when the component is created, so a "back"
/// transition returns the element after another one moved it away.
class MoveRectTransition : public MonoTransition {
public:
    Engine::Tween Get() override;
    Engine::Vector2 Target() const { return target; }

protected:
    void OnCreate() override;

private:
    Engine::Vector2 target{0, 0};
    bool isBackMovement = false;
    Engine::Ease ease = Engine::Ease::Unset;
    Engine::AnimationCurve curve;
    float duration = 0.3f;
    Engine::Ref<Engine::UI::RectTransform> rectTransform;

    DESCRIBE(MoveRectTransition, (MonoTransition), (target, isBackMovement, ease, curve, duration))
};

}  // namespace Brackwell::Runtime

/*
 * Builds the tweens for the placed transitions. Each `Get` makes a new tween from the component's
 * own fields; the scale and move forms run it through `ApplyEase` and wrap it in a sequence, while
 * the alpha form returns it bare. Where a needed CanvasGroup or UI rect is missing, `Get` throws a
 * `logic_error` naming the object.
 */
#include "framework/transitions/MonoTransition.h"

#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include <stdexcept>

namespace Brackwell::Runtime {

std::string TagOf(PlayOn playOn) {
    // The second argument is the fallback for a value that matches no single enumerator, such as
    // 3.
    return boost::describe::enum_to_string(playOn, "");
}

void MonoTransition::ApplyEase(Engine::Tween& tween, Engine::Ease ease, const Engine::AnimationCurve& curve) {
    if (ease == Engine::Ease::Unset && !curve.Empty()) {
        tween.SetEase(curve);
    } else {
        // Also reached with `ease` unset and a curve without keys; the tween is then given `Unset`
        // itself.
        tween.SetEase(ease);
    }
}

Engine::Tween AlphaTransition::Get() {
    auto* group = GetComponent<Engine::UI::CanvasGroup>();
    if (!group) {
        throw std::logic_error(fmt::format("the alpha transition on \"{}\" needs a CanvasGroup beside it", Name()));
    }
    group->SetAlpha(from);
    return Engine::Tweens::To(group->AlphaProperty(), to, duration).From(from);
}

Engine::Tween AutoScale::Get() {
    Engine::Tween scale = Engine::Tweens::Scale(GetTransform(), to, duration).From(from);
    ApplyEase(scale, ease, curve);
    Engine::Sequence sequence;
    sequence.Append(scale);
    return sequence;
}

void MoveRectTransition::OnCreate() {
    rectTransform = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    // Overwrites any `target` set in the scene data. On an object without a UI rect the cast gives
    // null and creation still succeeds; only `Get` throws.
    if (isBackMovement && rectTransform) {
        target = rectTransform->AnchoredPosition();
    }
}

Engine::Tween MoveRectTransition::Get() {
    if (!rectTransform) {
        throw std::logic_error(fmt::format("the move transition on \"{}\" needs a UI rect", Name()));
    }
    Engine::Tween move = Engine::Tweens::To(rectTransform->AnchoredPositionProperty(), target, duration);
    ApplyEase(move, ease, curve);
    Engine::Sequence sequence;
    sequence.Append(move);
    return sequence;
}

}  // namespace Brackwell::Runtime

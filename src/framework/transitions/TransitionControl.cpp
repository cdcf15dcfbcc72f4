/*
 * Collects the transitions below an object once, then builds a joined sequence for a tag on each
 * request. The free `Get` functions narrow down to one another, from enum to text to control, and
 * the last one handles a missing control.
 */
#include "framework/transitions/TransitionControl.h"

#include "engine/scene/Object.h"

namespace Brackwell::Runtime {

void TransitionControl::Gather() {
    if (gathered) {
        return;
    }
    // Set even if the search finds nothing, so an empty result is not searched for again.
    gathered = true;
    for (ITransition* transition : GetObject().GetComponentsInChildren<ITransition>(true)) {
        transitions.emplace_back(transition);
    }
}

Engine::Sequence TransitionControl::Get(std::string_view playOn) {
    Gather();
    Engine::Sequence sequence;
    for (const Engine::Ref<ITransition>& transition : transitions) {
        // Skips transitions destroyed since gathering. The tag is read on each call, so a later
        // `SetPlayOn` takes effect.
        if (transition && transition->Tag() == playOn) {
            sequence.Join(transition->Get());
        }
    }
    return sequence;
}

namespace Transition {

Engine::Tween Get(const Engine::Object& object, PlayOn playOn) {
    return Get(object, TagOf(playOn));
}

Engine::Tween Get(const Engine::Object& object, std::string_view customPlayOn) {
    return Get(object.GetComponent<TransitionControl>(), customPlayOn);
}

Engine::Tween Get(TransitionControl* control, std::string_view customPlayOn) {
    if (!control) {
        return {};
    }
    return control->Get(customPlayOn);
}

}  // namespace Transition

}  // namespace Brackwell::Runtime

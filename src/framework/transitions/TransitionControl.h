#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Sequence.h"
#include "framework/transitions/ITransition.h"
#include "framework/transitions/PlayOn.h"

#include <string_view>
#include <vector>

namespace Brackwell::Runtime {

/// Sits on the root of a popup or a screen and plays the transitions below it by tag.
///
/// It gathers every transition on its object and all descendants, inactive ones included, in hierarchy order, the
/// first time it is enabled or asked, whichever comes first; transitions added later are never seen.
class TransitionControl : public Engine::Component {
public:
    /// Every transition tagged `playOn`, joined to start together: the sequence lasts as long as the longest. With no
    /// match it is empty and adds no time. Not yet started: append it to a sequence of your own.
    Engine::Sequence Get(std::string_view playOn);

protected:
    void OnEnable() override { Gather(); }

private:
    void Gather();

    bool gathered = false;
    std::vector<Engine::Ref<ITransition>> transitions;

    DESCRIBE(TransitionControl, (), ())
};

/// Finds an object's own `TransitionControl` (not one on a parent or child) and asks it for a tag. Every call answers
/// an empty handle when there is no control: callers then skip the transition.
namespace Transition {

Engine::Tween Get(const Engine::Object& object, PlayOn playOn);
Engine::Tween Get(const Engine::Object& object, std::string_view customPlayOn);
Engine::Tween Get(TransitionControl* control, std::string_view customPlayOn);

}  // namespace Transition

}  // namespace Brackwell::Runtime

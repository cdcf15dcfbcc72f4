#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Brackwell::Runtime {

/// Reads ahead the pictures of the popups that a scene is likely to open, so that each opens in the frame of its tap
/// without a hitch: reading its pictures is most of what a popup's first opening costs. It starts once the scene has
/// been up for `delay` seconds, names one popup a frame, and the pictures are read on the worker threads.
class PopUpPrefetch : public Engine::Component {
public:
    void OnStart() override;

private:
    Engine::Routine Prefetch();

    /// The popups' template keys, most likely first, and any picture that one of them shows by code.
    std::vector<std::string> popups;
    float delay = 1;

    DESCRIBE(PopUpPrefetch, (), (popups, delay))
};

}  // namespace Brackwell::Runtime

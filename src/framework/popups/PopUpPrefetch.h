#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Brackwell::Runtime {

/// Makes ready the pictures and glyphs of the popups that a scene is likely to open, so that each opens in the frame
/// of its tap without a hitch: reading, uploading and rasterising them is most of what a popup's first opening costs.
/// It starts once the scene has been up for `delay` seconds and names one popup a frame; the pictures are read on
/// the worker threads, and the rest is spread over frames (`Warmup`).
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

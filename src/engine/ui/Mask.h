#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"

namespace Engine::UI {

/// Clips what its descendants draw, and where they take hits, to its rect. Masks inside masks clip to the overlap. A
/// rotated mask clips to the box around it.
class Mask : public Component {
    DESCRIBE(Mask, (), ())
};

}  // namespace Engine::UI

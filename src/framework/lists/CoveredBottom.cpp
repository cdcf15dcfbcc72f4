#include "framework/lists/CoveredBottom.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Brackwell::Runtime::Lists {

float CoveredBottom::KeepClear(Engine::UI::RectTransform& rect, float raised) {
    const auto corners = rect.WorldCorners();
    const float worldHeight = corners[1].y - corners[0].y;
    const float height = rect.Size().y;
    if (worldHeight <= 0 || height <= 0) {
        return raised;
    }
    // Measured in the rect's own units, so that a screen scaled in a show animation ends up right once it is still.
    const float scale = worldHeight / height;
    const float placedBottom = corners[0].y - raised * scale;
    // With nothing over the screen a rect below the window's edge stays where it is.
    const float needed = pixels > 0 ? std::max(0.0f, (pixels - placedBottom) / scale) : 0.0f;
    if (std::abs(needed - raised) < 0.5f) {
        return raised;
    }
    rect.SetOffsetMin({rect.OffsetMin().x, rect.OffsetMin().y + needed - raised});
    return needed;
}

Engine::UI::RectTransform& CoveredBottomClearance::RectOf() {
    return Engine::UI::RectTransform::Of(*this);
}

}  // namespace Brackwell::Runtime::Lists

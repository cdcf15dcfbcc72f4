/*
 * Turns a fill share into one of the label's heights and starts a climb only when that step
 * changes.
 */
#include "home/buildings/RemainBrickLabel.h"

#include "engine/tweens/Tweens.h"

#include <algorithm>

namespace Tavimo::Runtime {

void RemainBrickLabel::UpdateLabelPosition(float fillrate) {
    if (labelPositions.empty()) {
        return;
    }
    const int count = static_cast<int>(labelPositions.size());
    // With five heights, a fill of 0.5 gives int(0.5 * 4) + 1 = 3, the fourth height. A full
    // building gives 5, which the min below brings back to 4.
    const int state = static_cast<int>(std::clamp(fillrate, 0.0f, 1.0f) * static_cast<float>(count - 1)) + 1;
    if (state == currentState) {
        return;
    }
    currentState = state;
    const float height = labelPositions[static_cast<size_t>(std::min(state, count - 1))];
    Engine::Tweens::LocalMoveY(GetTransform(), height, CLIMB_SECONDS).SetEase(Engine::Ease::InOutBack);
}

}  // namespace Tavimo::Runtime

/*
 * Measures a mesh by scanning its vertex positions and logs the scaled extents, after a countdown
 * in frames.
 */
#include "session/helpers/ShowMeshSize.h"

#include "engine/scene/Transform.h"
#include "platform/Log.h"

#include <algorithm>
#include <limits>

namespace Tavimo::Runtime {

void ShowMeshSize::OnUpdate() {
    // With the default of 100, the first 100 updates only count down and the 101st is the first to
    // measure.
    if (cooldown > 0) {
        --cooldown;
        return;
    }
    if (!mesh) {
        return;
    }
    const auto& positions = mesh->Mesh()->Data().positions;
    if (positions.empty()) {
        return;
    }
    // Starting inside out makes the first point set both corners.
    constexpr float BIG = std::numeric_limits<float>::max();
    Engine::Vector3 low{BIG, BIG, BIG};
    Engine::Vector3 high{-BIG, -BIG, -BIG};
    for (const Engine::Vector3& point : positions) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Rotation plays no part: corners (-1, 0, 0) and (1, 2, 0) at scale 2 give (4, 4, 0).
    const Engine::Vector3 size = (high - low) * mesh->GetTransform().LossyScale();
    Platform::Log::Warning("*** mesh size: ({:.2f}, {:.2f}, {:.2f})", size.x, size.y, size.z);
}

}  // namespace Tavimo::Runtime

#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/world/Collider.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace Engine::World {

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    float distance = 0;
};

namespace Physics {

inline constexpr uint32_t ALL_LAYERS = 0xFFFFFFFF;

constexpr uint32_t LayerBit(int layer) {
    return 1u << layer;
}

/// The nearest collider on a layer in `layerMask` that `ray` enters within `maxDistance`. The ray's direction need
/// not be a unit. A ray that starts inside a collider does not hit that one.
std::optional<RaycastHit> Raycast(Ray ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                  uint32_t layerMask = ALL_LAYERS);

}  // namespace Physics

}  // namespace Engine::World

/*
 * Casts a ray by testing each enabled collider in turn and keeping the closest hit.
 */
#include "engine/world/Physics.h"

#include "engine/scene/Object.h"
#include "engine/world/Registry.h"

namespace Engine::World::Physics {

std::optional<RaycastHit> Raycast(Ray ray, float maxDistance, uint32_t layerMask) {
    const float length = glm::length(ray.direction);
    if (length == 0) {
        return std::nullopt;
    }
    // With a unit direction, distances come out in world units whatever length the caller passed.
    ray.direction /= length;
    std::optional<RaycastHit> nearest;
    for (Collider* collider : Registry<Collider>::All()) {
        // The range check comes first because shifting by a negative count or by 32 is undefined.
        if (collider->layer < 0 || collider->layer > 31 || !(layerMask & LayerBit(collider->layer))) {
            continue;
        }
        const std::optional<float> distance = collider->Intersect(ray);
        // On a tie the collider enabled earlier wins.
        if (distance && *distance <= maxDistance && (!nearest || *distance < nearest->distance)) {
            nearest = RaycastHit{collider, ray.At(*distance), *distance};
        }
    }
    return nearest;
}

}  // namespace Engine::World::Physics

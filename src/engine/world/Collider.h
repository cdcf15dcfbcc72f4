#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>

namespace Engine::World {

/// A shape that rays can hit, in its object's space, so it moves, turns and scales with the object. Only enabled
/// colliders on active objects are hit. `layer` (0 to 31) lets a cast pick what it looks for.
class Collider : public Component {
public:
    /// Where `ray` (a unit direction, world space) first enters the shape: the distance along it, or nothing when it
    /// misses or starts inside.
    std::optional<float> Intersect(const Ray& ray) const;

    int layer = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The same in the object's space, where `direction` need not be a unit: the distance is in its lengths.
    virtual std::optional<float> IntersectLocal(const Ray& ray) const = 0;

private:
    DESCRIBE(Collider, (), (layer))
};

/// An axis-aligned box in its object's space.
class BoxCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};

protected:
    std::optional<float> IntersectLocal(const Ray& ray) const override;

private:
    DESCRIBE(BoxCollider, (Collider), (center, size))
};

/// A sphere in its object's space (an ellipsoid under uneven scale).
class SphereCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;

protected:
    std::optional<float> IntersectLocal(const Ray& ray) const override;

private:
    DESCRIBE(SphereCollider, (Collider), (center, radius))
};

/// An upright hexagonal prism standing on `center`, a corner on +x: the shape of a piece, a stack or a tile, matching
/// the generated prism mesh.
class HexCollider : public Collider {
public:
    Vector3 center{0, 0, 0};
    /// From the axis to a corner.
    float radius = 0.5f;
    float height = 0.2f;

protected:
    std::optional<float> IntersectLocal(const Ray& ray) const override;

private:
    DESCRIBE(HexCollider, (Collider), (center, radius, height))
};

}  // namespace Engine::World

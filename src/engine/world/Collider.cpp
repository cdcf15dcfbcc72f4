#include "engine/world/Collider.h"

#include "engine/scene/Transform.h"
#include "engine/world/Registry.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Engine::World {

namespace {

constexpr float INFINITE = std::numeric_limits<float>::infinity();
constexpr int HEX_SIDES = 6;

/// Where a ray is between entering and leaving a convex shape, clipped slab by slab.
struct Span {
    float enter = -INFINITE;
    float exit = INFINITE;

    /// Keeps the part of the ray where `dot(normal, point) <= limit`.
    bool ClipBelow(Vector3 normal, float limit, const Ray& ray) {
        const float start = glm::dot(normal, ray.origin);
        const float rate = glm::dot(normal, ray.direction);
        if (rate == 0) {
            return start <= limit;
        }
        const float at = (limit - start) / rate;
        if (rate > 0) {
            exit = std::min(exit, at);
        } else {
            enter = std::max(enter, at);
        }
        return enter <= exit;
    }
    /// Keeps the part where `low <= dot(normal, point) <= high`.
    bool ClipBetween(Vector3 normal, float low, float high, const Ray& ray) {
        return ClipBelow(normal, high, ray) && ClipBelow(-normal, -low, ray);
    }
    std::optional<float> Entry() const {
        // Starting inside counts as no hit, so a ray cast from within a shape finds what lies beyond it.
        if (enter > exit || enter < 0) {
            return std::nullopt;
        }
        return enter;
    }
};

}  // namespace

void Collider::OnEnable() {
    Registry<Collider>::Add(*this);
}

void Collider::OnDisable() {
    Registry<Collider>::Remove(*this);
}

std::optional<float> Collider::Intersect(const Ray& ray) const {
    // The same parameter walks the ray in both spaces when the direction is carried over without renormalising.
    const Matrix toLocal = GetTransform().WorldToLocal();
    const Ray local{Vector3(toLocal * Vector4(ray.origin, 1)), Vector3(toLocal * Vector4(ray.direction, 0))};
    return IntersectLocal(local);
}

std::optional<float> BoxCollider::IntersectLocal(const Ray& ray) const {
    const Vector3 half = glm::abs(size) * 0.5f;
    Span span;
    for (int axis = 0; axis < 3; ++axis) {
        Vector3 normal{0, 0, 0};
        normal[axis] = 1;
        if (!span.ClipBetween(normal, center[axis] - half[axis], center[axis] + half[axis], ray)) {
            return std::nullopt;
        }
    }
    return span.Entry();
}

std::optional<float> SphereCollider::IntersectLocal(const Ray& ray) const {
    const Vector3 offset = ray.origin - center;
    const float a = glm::dot(ray.direction, ray.direction);
    const float b = glm::dot(offset, ray.direction);
    const float c = glm::dot(offset, offset) - radius * radius;
    const float discriminant = b * b - a * c;
    if (a == 0 || discriminant < 0 || c < 0) {
        return std::nullopt;
    }
    const float enter = (-b - std::sqrt(discriminant)) / a;
    if (enter < 0) {
        return std::nullopt;
    }
    return enter;
}

std::optional<float> HexCollider::IntersectLocal(const Ray& ray) const {
    Span span;
    if (!span.ClipBetween(UP, center.y, center.y + height, ray)) {
        return std::nullopt;
    }
    // With a corner on +x, the faces look out at 30, 90 and 150 degrees, each pair opposite.
    const float apothem = radius * std::cos(glm::radians(180.0f / HEX_SIDES));
    for (int face = 0; face < HEX_SIDES / 2; ++face) {
        const float angle = glm::radians(30.0f + 60.0f * static_cast<float>(face));
        const Vector3 normal{std::cos(angle), 0, std::sin(angle)};
        const float middle = glm::dot(normal, center);
        if (!span.ClipBetween(normal, middle - apothem, middle + apothem, ray)) {
            return std::nullopt;
        }
    }
    return span.Entry();
}

}  // namespace Engine::World

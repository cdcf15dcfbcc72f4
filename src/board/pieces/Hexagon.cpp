/*
 * Computes a hexagon's six corners and tests points against them in the x-z plane. OxzRayCast
 * turns a window point into such a point by handing the camera's ray to Linear. The sign test in
 * IsInsideOxz depends on the order in which Rotations winds the corners.
 */
#include "board/pieces/Hexagon.h"

#include "engine/world/Camera.h"

namespace Tavimo::Runtime::Hexagon {

namespace {

constexpr int CORNERS = 6;
constexpr float STEP_DEGREES = -60;

const std::array<Engine::Quaternion, CORNERS>& Rotations() {
    static const auto rotations = [] {
        std::array<Engine::Quaternion, CORNERS> made{};
        for (int k = 0; k < CORNERS; ++k) {
            made[static_cast<size_t>(k)] =
                glm::angleAxis(glm::radians(STEP_DEGREES * static_cast<float>(k)), Engine::Vector3(0, 1, 0));
        }
        return made;
    }();
    return rotations;
}

}  // namespace

Corners Vertices(float outSideRadius) {
    return Vertices(Engine::Vector3(0), Engine::Quaternion(1, 0, 0, 0), outSideRadius);
}

Corners Vertices(Engine::Vector3 position, float outSideRadius) {
    return Vertices(position, Engine::Quaternion(1, 0, 0, 0), outSideRadius);
}

Corners Vertices(Engine::Vector3 position, Engine::Quaternion rotation, float outSideRadius) {
    Corners corners{};
    for (size_t k = 0; k < corners.size(); ++k) {
        // The corner's own turn applies first, then the caller's rotation, then the offset.
        corners[k] = position + (rotation * Rotations()[k]) * Engine::Vector3(outSideRadius, 0, 0);
    }
    return corners;
}

bool IsInsideOxz(const Corners& vertices, Engine::Vector3 point) {
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Engine::Vector3& a = vertices[i];
        const Engine::Vector3& b = vertices[(i + 1) % vertices.size()];
        const float A = a.z - b.z;
        const float C = b.x - a.x;
        const float D = -A * a.x - C * a.z;
        // With radius 1 the first edge runs from (1, 0) to (0.5, 0.866) in x and z. The centre
        // gives 0.866 and passes; the point (2, 0) gives -0.866 and is outside.
        if (A * point.x + C * point.z + D < 0) {
            return false;
        }
    }
    return true;
}

Engine::Vector3 OxzRayCast(const Engine::World::Camera& camera, Engine::Vector2 mousePosition, float yPlane) {
    const Engine::Ray ray = camera.ScreenPointToRay(mousePosition);
    return Linear(ray.origin, ray.origin + glm::normalize(ray.direction) * 2.0f, yPlane);
}

Engine::Vector3 Linear(Engine::Vector3 p1, Engine::Vector3 p2, float yPlane) {
    if (p2.y == p1.y) {
        return p1;
    }
    // t may exceed 1: from y = 10 to y = 8 with the plane at 0 it is 5, so two points near the
    // camera are enough.
    const float t = (yPlane - p1.y) / (p2.y - p1.y);
    return p1 + (p2 - p1) * t;
}

}  // namespace Tavimo::Runtime::Hexagon

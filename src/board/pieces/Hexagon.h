#pragma once

#include "engine/core/Math.h"

#include <array>

namespace Engine::World {
class Camera;
}

namespace Tavimo::Runtime {

/// Hexagon geometry in the horizontal plane, for picking tiles under the finger. The corners run from +x through
/// -60° steps about the vertical axis, so the centre lies on the inner side of every edge.
namespace Hexagon {

using Corners = std::array<Engine::Vector3, 6>;

Corners Vertices(float outSideRadius);
Corners Vertices(Engine::Vector3 position, float outSideRadius);
Corners Vertices(Engine::Vector3 position, Engine::Quaternion rotation, float outSideRadius);
/// Inside or on an edge, in the x-z plane; y is ignored.
bool IsInsideOxz(const Corners& vertices, Engine::Vector3 point);
/// Where the camera's line through a window point meets the plane y = yPlane.
Engine::Vector3 OxzRayCast(const Engine::World::Camera& camera, Engine::Vector2 mousePosition, float yPlane);
/// The point of the line through p1 and p2 at height yPlane.
Engine::Vector3 Linear(Engine::Vector3 p1, Engine::Vector3 p2, float yPlane);

}  // namespace Hexagon

}  // namespace Tavimo::Runtime

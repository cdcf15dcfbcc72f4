#pragma once

#include "board/level/Level.h"
#include "engine/core/Math.h"

namespace Tavimo::Runtime {

/// Distances from the board origin to the outermost tile edges.
struct MapBounds {
    float up = 0;
    float down = 0;
    float left = 0;
    float right = 0;
};

/// Grid geometry in the board's local space: the grid lies in the x-z plane, y up.
namespace BoardHelper {

inline constexpr float Radius = 0.57f;
inline constexpr float SquareOfThree = 1.7320508f;
inline constexpr Engine::Vector2 Multiply{0.7786345f, 0.9872689f};
/// Column step, row step.
inline constexpr Engine::Vector2 VectorScale{Multiply.x * 1.1f, Multiply.y};
inline constexpr float PIECE_HEIGHT = 0.11f;

/// Odd columns sit half a row lower.
float GetY(Engine::Vector2Int coordinate);
Engine::Vector3 TilePosition(Engine::Vector2Int coordinate);
/// Half a grid step per unit, for `Map.Middle`.
Engine::Vector3 BoardPosition(Engine::Vector2 coordinate);
Engine::Vector3 StackPosition(Engine::Vector3 tilePosition, int stackIndex);
/// Euler angles that a piece starts its flip from, to flip towards `direction`.
Engine::Vector3 TargetRotation(Engine::Vector3 direction, Engine::Vector3 startRotation);

}  // namespace BoardHelper

namespace MapExtensions {
/// The extent of the board turned by `angle` degrees about the vertical axis, with a tile's radius of margin.
MapBounds GetBounds(const Map& map, float angle);
}  // namespace MapExtensions

}  // namespace Tavimo::Runtime

/*
 * Converts board coordinates into world positions and measures how far a turned map reaches from
 * its middle.
 */
#include "board/level/BoardHelper.h"

#include <cmath>
#include <limits>

namespace Tavimo::Runtime {

namespace BoardHelper {

float GetY(Engine::Vector2Int coordinate) {
    const float y = static_cast<float>(coordinate.y);
    // Odd columns sit half a row lower: (1, 2) gives 1.5, (2, 2) gives 2. The absolute value
    // matters because -3 % 2 is -1 in C++.
    return std::abs(coordinate.x) % 2 == 1 ? y - 0.5f : y;
}

Engine::Vector3 TilePosition(Engine::Vector2Int coordinate) {
    return {VectorScale.x * static_cast<float>(coordinate.x), 0, VectorScale.y * GetY(coordinate)};
}

Engine::Vector3 BoardPosition(Engine::Vector2 coordinate) {
    // Takes half steps, so (4, 6) lies 2 columns and 3 rows out; odd columns get no shift here.
    return {VectorScale.x * coordinate.x * 0.5f, 0, VectorScale.y * coordinate.y * 0.5f};
}

Engine::Vector3 StackPosition(Engine::Vector3 tilePosition, int stackIndex) {
    // The half step gives the middle of a piece: index 0 lies half a piece height above the tile.
    return tilePosition + Engine::Vector3(0, (static_cast<float>(stackIndex) + 0.5f) * PIECE_HEIGHT, 0);
}

Engine::Vector3 TargetRotation(Engine::Vector3 direction, Engine::Vector3 startRotation) {
    const bool forward = direction.z > 0;
    float y = 0;
    // Nearly straight moves get no sideways turn. A direction of (1, 0, 1) gives 180 and 120, (1,
    // 0, -1) gives -180 and -120.
    if (std::abs(direction.x) > 0.1f) {
        const float sign = direction.x > 0.1f ? 1.0f : -1.0f;
        y = (forward ? 120.0f : -120.0f) * sign;
    }
    return {forward ? 180.0f : -180.0f, y, startRotation.z};
}

}  // namespace BoardHelper

namespace MapExtensions {

MapBounds GetBounds(const Map& map, float angle) {
    if (map.Tiles.empty()) {
        return {};
    }
    const Engine::Vector3 centre = BoardHelper::BoardPosition({map.Middle.X, map.Middle.Y});
    const Engine::Quaternion turn = glm::angleAxis(glm::radians(angle), Engine::Vector3(0, 1, 0));
    float maxX = -std::numeric_limits<float>::max();
    float minX = std::numeric_limits<float>::max();
    float maxZ = -std::numeric_limits<float>::max();
    float minZ = std::numeric_limits<float>::max();
    for (const auto& tile : map.Tiles) {
        if (!tile) {
            continue;
        }
        // Tiles are turned about the map's middle, so the extents are distances from it.
        const Engine::Vector3 p = turn * (BoardHelper::TilePosition(tile->coordinate) - centre);
        maxX = std::max(maxX, p.x);
        minX = std::min(minX, p.x);
        maxZ = std::max(maxZ, p.z);
        minZ = std::min(minZ, p.z);
    }
    // The positions are tile centres, so a radius is added on each side to take in the outer
    // tiles.
    return {std::abs(maxZ) + BoardHelper::Radius, std::abs(minZ) + BoardHelper::Radius,
            std::abs(minX) + BoardHelper::Radius, std::abs(maxX) + BoardHelper::Radius};
}

}  // namespace MapExtensions

}  // namespace Tavimo::Runtime

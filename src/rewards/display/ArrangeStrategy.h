#pragma once

#include "engine/core/Math.h"

#include <vector>

/// Lays gifts out on arcs: rows of at most `maxPosInCircle`, each row a stretch of a circle of `radius` about the
/// group's origin (angle 0 straight up), rows `deltaPos` apart and centred as a block. With 3 per row and 60
/// degrees, a row of three puts the first gift in the middle, the second right and the third left.
struct ArrangeStrategy {
    static std::vector<Engine::Vector2> GetRadiusArrange(int amountPoint, float radius, float deltaPos,
                                                         float maxRangeAngle, int maxPosInCircle);
    /// How `amount` gifts split into rows of at most `max`.
    static std::vector<int> Arrangement(int amount, int max);
};

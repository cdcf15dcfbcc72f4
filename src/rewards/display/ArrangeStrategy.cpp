/*
 * Computes gift positions by splitting an amount into rows, giving each row angles symmetric about
 * straight up, and turning angle and row into a point. Points come out row by row in gift order,
 * the highest row first when deltaPos is positive.
 */
#include "rewards/display/ArrangeStrategy.h"

#include <cmath>

namespace {

constexpr float DEGREES_TO_RADIANS = 3.14159265358979f / 180;

}  // namespace

// Full rows are taken until the rest fits in two, which share it with the larger half first: 7
// with max 3 gives 3, 2, 2. max must be at least 1, since each pass has to lower amount.
std::vector<int> ArrangeStrategy::Arrangement(int amount, int max) {
    if (amount <= max) {
        return {amount};
    }
    std::vector<int> rows;
    while (true) {
        if ((amount + 1) / 2 <= max) {
            rows.push_back((amount + 1) / 2);
            rows.push_back(amount - (amount + 1) / 2);
            return rows;
        }
        rows.push_back(max);
        amount -= max;
    }
}

std::vector<Engine::Vector2> ArrangeStrategy::GetRadiusArrange(int amountPoint, float radius, float deltaPos,
                                                               float maxRangeAngle, int maxPosInCircle) {
    // With 60 degrees and 3 per row the step is 30, so odd holds 0, 30, -30 and even holds 15,
    // -15. Taking the first entries of the list that matches a row's parity keeps the row
    // symmetric.
    const float step = maxRangeAngle / static_cast<float>(2 * (maxPosInCircle / 2));
    std::vector<float> odd{0};
    for (int i = 1; i <= (maxPosInCircle - 1) / 2; ++i) {
        odd.push_back(step * static_cast<float>(i));
        odd.push_back(-step * static_cast<float>(i));
    }
    std::vector<float> even{step / 2, -step / 2};
    for (int i = 1; i <= maxPosInCircle / 2 - 1; ++i) {
        even.push_back(step / 2 + step * static_cast<float>(i));
        even.push_back(-(step / 2 + step * static_cast<float>(i)));
    }
    const std::vector<float>& full = maxPosInCircle % 2 == 1 ? odd : even;

    std::vector<std::vector<float>> rows;
    int remaining = amountPoint;
    const int fullRows = maxPosInCircle * (maxPosInCircle + 1) / 2;
    while (fullRows < remaining) {
        rows.push_back(full);
        remaining -= static_cast<int>(full.size());
    }
    if (remaining > 0) {
        for (int size : Arrangement(remaining, maxPosInCircle)) {
            const std::vector<float>& angles = size % 2 == 1 ? odd : even;
            rows.emplace_back(angles.begin(),
                              angles.begin() + std::min<size_t>(static_cast<size_t>(size), angles.size()));
        }
    }

    std::vector<Engine::Vector2> points;
    const float count = static_cast<float>(rows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
        // Two rows 350 apart get lifts of 175 and -175.
        const float lift = (count - 1) * deltaPos / 2 - static_cast<float>(k) * deltaPos;
        for (float angle : rows[k]) {
            points.emplace_back(radius * std::sin(angle * DEGREES_TO_RADIANS),
                                radius * std::cos(angle * DEGREES_TO_RADIANS) + lift);
        }
    }
    return points;
}

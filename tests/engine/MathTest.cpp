/*
 * Checks the rotation conventions: Euler angles in degrees read back wrapped into a single turn,
 * and a positive yaw turns forward towards the right.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Math, EulerAnglesReadBackBetween0And360) {
    // A yaw of 400 reads back as 40, and a full turn must read back as 0 rather than 360.
    const std::pair<Vector3, Vector3> cases[] = {
        {{0, -60, 0}, {0, 300, 0}}, {{30, 400, -10}, {30, 40, 350}}, {{90, 45, 0}, {90, 45, 0}}, {{0, 360, 0}, {}}};
    for (const auto& [given, expected] : cases) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(given)), expected), 0.01f) << given.x << " " << given.y;
    }
}

TEST(Math, PositiveYawTurnsForwardToTheRight) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * FORWARD, RIGHT), 0.0001f);
    EXPECT_LT(glm::distance(LookRotation(RIGHT) * FORWARD, RIGHT), 0.0001f);
}

}  // namespace
}  // namespace Engine

/*
 * Casts rays at box, sphere and hexagon colliders and checks which one is hit and how far away.
 * Each test places colliders through one helper and then queries the whole scene, so every
 * collider it has placed so far takes part. Distances are in world units, and a miss is an empty
 * optional.
 */
#include "engine/world/Physics.h"

#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace Engine::World {
namespace {

class PhysicsTest : public testing::Test {
protected:
    void TearDown() override { Scene::Clear(); }

    // The scene owns the collider; the reference lets a test adjust its size, layer or pose after
    // placing it.
    template <class Shape>
    static Shape& Place(const char* name, Vector3 position, int layer = 0) {
        Object& object = Scene::Create(name);
        object.GetTransform().SetPosition(position);
        Shape& shape = object.AddComponent<Shape>();
        shape.layer = layer;
        return shape;
    }
};

TEST_F(PhysicsTest, TheNearestHitWinsWhateverTheOrderOfColliders) {
    Place<SphereCollider>("Far", {0, 0, 9});
    Place<BoxCollider>("Near", {0, 0, 3});
    // A hexagon stands on its position and grows upwards, so at y -0.1 with height 0.2 it is
    // centred on the ray.
    Place<HexCollider>("Middle", {0, -0.1f, 6}).height = 0.2f;
    // The direction has length 2, yet the distance stays in world units: the box's face is at 3 -
    // 0.5 = 2.5, which is 3.5 from -1. A limit of 3.4 therefore stops just short.
    const auto hit = Physics::Raycast({{0, 0, -1}, {0, 0, 2}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Name(), "Near");
    EXPECT_NEAR(hit->distance, 3.5f, 1e-4f);
    EXPECT_NEAR(hit->point.z, 2.5f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({{0, 0, -1}, FORWARD}, 3.4f));
}

TEST_F(PhysicsTest, LayerMasksAndDisabledCollidersAreSkipped) {
    Place<BoxCollider>("Board", {0, 0, 3}, 2);
    BoxCollider& piece = Place<BoxCollider>("Piece", {0, 0, 2}, 1);
    // Nearest of the three and on the default layer 0, but inactive. It must not block the others,
    // and a mask for layer 0 alone finds nothing.
    Place<BoxCollider>("Hidden", {0, 0, 1}).GetObject().SetActive(false);
    const Ray ray{{0, 0, -1}, FORWARD};
    EXPECT_EQ(Physics::Raycast(ray)->collider->Name(), "Piece");
    EXPECT_EQ(Physics::Raycast(ray, 100, Physics::LayerBit(2))->collider->Name(), "Board");
    EXPECT_FALSE(Physics::Raycast(ray, 100, Physics::LayerBit(0)));
    // Disabling only the component has the same effect as deactivating the object: the ray goes on
    // to the board.
    piece.SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(ray)->collider->Name(), "Board");
}

TEST_F(PhysicsTest, ShapesFollowTheirObjectsPoseAndOutline) {
    struct Case {
        const char* what;
        Ray ray;
        std::optional<float> distance;
    };
    // A hexagon of radius 1 with a corner on +x: its faces are sqrt(3)/2 from the axis along z.
    HexCollider& hex = Place<HexCollider>("Hex", {0, 0, 0});
    hex.radius = 1;
    hex.height = 0.5f;
    const float apothem = std::sqrt(3.0f) / 2;
    // The hexagon fills y 0 to 0.5. At z 0.95 the ray is within radius 1 but beyond the face at
    // 0.866, so a hit there would mean a cylinder test. A ray that starts inside reports nothing
    // on its way out.
    const Case cases[] = {
        {"to a corner", {{-5, 0.25f, 0}, RIGHT}, 4.0f},
        {"to a face", {{0, 0.25f, -5}, FORWARD}, 5 - apothem},
        {"inside the circle, outside the hexagon", {{-5, 0.25f, 0.95f}, RIGHT}, std::nullopt},
        {"down onto the top", {{0.2f, 3, 0.2f}, -UP}, 2.5f},
        {"above it", {{-5, 0.6f, 0}, RIGHT}, std::nullopt},
        {"from inside", {{0, 0.25f, 0}, RIGHT}, std::nullopt},
    };
    for (const Case& test : cases) {
        const auto hit = Physics::Raycast(test.ray);
        // An assertion, because the distance is read only when both agree that there is a hit.
        ASSERT_EQ(hit.has_value(), test.distance.has_value()) << test.what;
        if (hit) {
            EXPECT_NEAR(hit->distance, *test.distance, 1e-4f) << test.what;
        }
    }
    // Turned by 30 degrees and doubled, a face looks along x, twice as far out.
    hex.GetTransform().SetEulerAngles({0, 30, 0});
    // Doubling also raises the top to 1, so the ray at y 0.25 still meets a side: 5 - 2 * 0.866 =
    // 3.268.
    hex.GetTransform().SetLocalScale({2, 2, 2});
    EXPECT_NEAR(Physics::Raycast({{-5, 0.25f, 0}, RIGHT})->distance, 5 - 2 * apothem, 1e-4f);
    // A sphere on a scaled child.
    SphereCollider& ball = Place<SphereCollider>("Ball", {0, 0, 0});
    // False keeps the local position, so the ball moves to the holder at x 10. Radius 0.5 times 3
    // is 1.5, which rises above the holder's own top at 0.5 and is hit first.
    ball.GetObject().SetParent(&Place<BoxCollider>("Holder", {10, 0, 0}).GetObject(), false);
    ball.GetTransform().SetLocalScale({3, 3, 3});
    EXPECT_NEAR(Physics::Raycast({{10, 10, 0}, -UP})->distance, 10 - 1.5f, 1e-4f);
}

}  // namespace
}  // namespace Engine::World

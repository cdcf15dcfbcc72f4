#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/World.h"

#include <gtest/gtest.h>

namespace Engine::World {
namespace {

class TrailRendererTest : public testing::Test {
protected:
    void SetUp() override { InstallWorld(); }
    void TearDown() override {
        Scene::Clear();
        Loop::Reset();
    }
};

TEST_F(TrailRendererTest, PointsAreDroppedByDistanceAndLiveTheirTime) {
    Object& comet = Scene::Create("Comet");
    TrailRenderer& trail = comet.AddComponent<TrailRenderer>();
    trail.time = 0.25f;
    trail.minVertexDistance = 0.1f;
    // Moving 0.05 a frame drops a point every other frame.
    for (int frame = 0; frame < 10; ++frame) {
        comet.GetTransform().SetPosition({0.05f * static_cast<float>(frame), 0, 0});
        Loop::Step(0.02f);
    }
    EXPECT_EQ(trail.PointCount(), 5u);
    // Standing still, the old points run out their time one by one.
    for (int frame = 0; frame < 8; ++frame) {
        Loop::Step(0.02f);
    }
    EXPECT_LT(trail.PointCount(), 5u);
    EXPECT_GT(trail.PointCount(), 0u);
    for (int frame = 0; frame < 20; ++frame) {
        Loop::Step(0.02f);
    }
    EXPECT_EQ(trail.PointCount(), 1u);  // where it stands, dropped first
    trail.emitting = false;
    for (int frame = 0; frame < 20; ++frame) {
        Loop::Step(0.02f);
    }
    EXPECT_EQ(trail.PointCount(), 0u);
}

}  // namespace
}  // namespace Engine::World

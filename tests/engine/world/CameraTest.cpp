/*
 * Checks how a camera maps between world, viewport and window pixels, and which camera counts as
 * main. The parameterised tests run once for each projection on a tilted camera, converting points
 * there and back and comparing pixel rays with the same points. The plain tests build their own
 * cameras to pin down the orthographic scale and the selection order. Window size and the set of
 * cameras are shared static state, so the scene is cleared after each test.
 */
#include "engine/world/Camera.h"

#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace Engine::World {
namespace {

// Taller than wide, so a mix-up of width and height gives wrong numbers.
constexpr Vector2Int WINDOW{1080, 1920};

class CameraTest : public testing::TestWithParam<Projection> {
protected:
    void SetUp() override {
        // The size belongs to the class, not to one camera, and the pixel results depend on it.
        Camera::SetWindowSize(WINDOW);
        Object& object = Scene::Create("Camera");
        // Above and behind the board, looking down at it as the game's camera does.
        object.GetTransform().SetPosition({1, 6, -5});
        object.GetTransform().SetEulerAngles({50, 10, 0});
        camera = &object.AddComponent<Camera>();
        camera->projection = GetParam();
        camera->main = true;
    }
    void TearDown() override { Scene::Clear(); }

    Camera* camera = nullptr;
};

// Compares each axis on its own, so a failure names the axis that is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_P(CameraTest, WorldAndScreenPointsRoundTrip) {
    for (Vector3 world : {Vector3{0, 0, 0}, Vector3{2, 0.5f, 1}, Vector3{-1.5f, 1, 3}}) {
        // The z of a screen point is its depth in world units, which is what lets the way back
        // find one point instead of a whole ray.
        const Vector3 screen = camera->WorldToScreenPoint(world);
        ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f);
        const Vector3 viewport = camera->WorldToViewportPoint(world);
        ExpectNear(camera->ViewportToWorldPoint(viewport), world, 1e-3f);
        EXPECT_NEAR(screen.x, viewport.x * WINDOW.x, 1e-2f);
        // The ray through a point's pixel passes through the point, at its depth.
        const Ray ray = camera->ScreenPointToRay(Vector2(screen));
        // Length of the point's offset along the ray, which relies on a unit direction. At(along)
        // is then the ray's closest place to the point, and it matches only if the ray really
        // passes through.
        const float along = glm::dot(world - ray.origin, ray.direction);
        ExpectNear(ray.At(along), world, 1e-3f);
    }
}

TEST_P(CameraTest, SpaceIsLeftHandedWithWindowYDown) {
    Transform& transform = camera->GetTransform();
    // Five units straight ahead must land in the middle of the window with a depth of 5.
    const Vector3 ahead = transform.Position() + transform.Forward() * 5.0f;
    const Vector3 centre = camera->WorldToScreenPoint(ahead);
    EXPECT_NEAR(centre.x, WINDOW.x / 2.0f, 0.5f);
    EXPECT_NEAR(centre.y, WINDOW.y / 2.0f, 0.5f);
    EXPECT_NEAR(centre.z, 5, 1e-4f);
    // Right of the camera is right on screen, its up is up the window (smaller y).
    EXPECT_GT(camera->WorldToScreenPoint(ahead + transform.Right()).x, centre.x + 10);
    // Window y grows downwards, so moving up in the world has to lower it by clearly more than
    // rounding.
    EXPECT_LT(camera->WorldToScreenPoint(ahead + transform.Up()).y, centre.y - 10);
    // The centre pixel's ray goes along the camera's forward.
    ExpectNear(camera->ScreenPointToRay(Vector2(WINDOW) * 0.5f).direction, transform.Forward(), 1e-4f);
    EXPECT_EQ(Camera::Main(), camera);
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraTest, testing::Values(Projection::Orthographic, Projection::Perspective));

TEST(Camera, OrthographicSizeIsHalfTheVisibleHeight) {
    Camera::SetWindowSize(WINDOW);
    Object& object = Scene::Create("Camera");
    Camera& camera = object.AddComponent<Camera>();
    // Size 4 shows y from -4 to 4, or 8 units over 1920 pixels: 240 pixels a unit. Half the width
    // is 4 * 1080 / 1920 = 2.25 units, which is 540 pixels from the centre.
    camera.size = 4;
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 4, 10}).y, 0, 1e-2f);
    EXPECT_NEAR(camera.WorldToScreenPoint({0, -4, 10}).y, WINDOW.y, 1e-2f);
    // The width follows the window's aspect.
    EXPECT_NEAR(camera.WorldToScreenPoint({4.0f * WINDOW.x / WINDOW.y, 0, 10}).x, WINDOW.x, 1e-2f);
    EXPECT_NEAR(camera.PixelsPerUnit(10), WINDOW.y / 8.0f, 1e-3f);
    // Parallel rays, along forward, from the pixel's place on the near plane.
    const Ray corner = camera.ScreenPointToRay({0, 0});
    ExpectNear(corner.direction, FORWARD, 1e-5f);
    // Pixel (0, 0) is the top left, so its ray starts at the upper edge of the view, 4 units up.
    EXPECT_NEAR(corner.origin.y, 4, 1e-3f);
    Scene::Clear();
}

TEST(Camera, MainIsTheFirstEnabledMarkedOneAndDrawingFollowsDepth) {
    Camera& plain = Scene::Create("Plain").AddComponent<Camera>();
    Camera& first = Scene::Create("First").AddComponent<Camera>();
    Camera& second = Scene::Create("Second").AddComponent<Camera>();
    first.main = second.main = true;
    plain.depth = 5;
    second.depth = -1;
    // Both are marked, and the one created earlier wins; the unmarked one does not count, whatever
    // its depth.
    EXPECT_EQ(Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    // Lowest depth comes first, -1 before 5, and the disabled camera is left out.
    EXPECT_EQ(Camera::Drawing(), (std::vector<Camera*>{&second, &plain}));
    Scene::Clear();
    // With the scene gone, no pointer to a destroyed camera may remain.
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace Engine::World

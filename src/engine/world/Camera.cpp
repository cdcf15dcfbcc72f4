/*
 * Turns a camera's transform and lens settings into matrices, and converts points between world,
 * viewport and window. Viewport coordinates run from 0 to 1 with y down, and z is the distance
 * along the camera's forward axis. The window conversions scale to and from these by the shared
 * window size. Enabled cameras sit in a registry, from which `Main` and `Drawing` choose.
 */
#include "engine/world/Camera.h"

#include "engine/core/Sort.h"
#include "engine/scene/Transform.h"
#include "engine/world/Registry.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine::World {

namespace {

// The portrait canvas, until the window reports its size.
constexpr Vector2Int DEFAULT_WINDOW{1080, 1920};

Vector2Int& TheWindowSize() {
    static Vector2Int size = DEFAULT_WINDOW;
    return size;
}

std::vector<Camera*>& Sorted() {
    static std::vector<Camera*> sorted;
    return sorted;
}

void Resort() {
    // Copies the registry's list, so sorting leaves the registration order alone. Cameras of equal
    // depth keep that order.
    auto& sorted = Sorted();
    sorted = Registry<Camera>::All();
    StableSortShort(sorted.begin(), sorted.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

}  // namespace

// The first enabled camera marked `main`, or null when there is none.
Camera* Camera::Main() {
    for (Camera* camera : Registry<Camera>::All()) {
        if (camera->main) {
            return camera;
        }
    }
    return nullptr;
}

// The list is shared and rebuilt by each call, so a reference kept from an earlier call sees the
// new order.
const std::vector<Camera*>& Camera::Drawing() {
    // Depth is a public field that code may change at any time; a handful of cameras sort in no time.
    Resort();
    return Sorted();
}

void Camera::SetWindowSize(Vector2Int size) {
    // At least one pixel each way, as a minimised window may report zero and the sizes are divided
    // by.
    TheWindowSize() = glm::max(size, Vector2Int{1, 1});
}

Vector2Int Camera::WindowSize() {
    return TheWindowSize();
}

void Camera::OnEnable() {
    Registry<Camera>::Add(*this);
}

void Camera::OnDisable() {
    Registry<Camera>::Remove(*this);
}

float Camera::Aspect() const {
    // A target size counts only when both sides are positive; otherwise the window's shape is
    // used.
    const Vector2Int window = targetSize.x > 0 && targetSize.y > 0 ? targetSize : WindowSize();
    return static_cast<float>(window.x) / static_cast<float>(window.y);
}

Matrix Camera::View() const {
    const Transform& transform = GetTransform();
    // Scale is no part of a view.
    const Matrix pose = glm::translate(Matrix(1), transform.Position()) * glm::mat4_cast(transform.Rotation());
    return glm::inverse(pose);
}

Matrix Camera::ProjectionMatrix() const {
    if (projection == Projection::Perspective) {
        return glm::perspective(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
    }
    // `size` is half the height in view: 5 shows 10 units, and at an aspect of 0.5 the width is 5.
    const float halfWidth = size * Aspect();
    return glm::ortho(-halfWidth, halfWidth, -size, size, nearClip, farClip);
}

Vector3 Camera::ViewportFromWorld(Vector3 world) const {
    const Vector4 clip = ViewProjection() * Vector4(world, 1);
    // The division by w gives perspective its foreshortening; in an orthographic view w is 1.
    const Vector3 ndc = Vector3(clip) / clip.w;
    const Transform& transform = GetTransform();
    const float distance = glm::dot(world - transform.Position(), transform.Forward());
    // An ndc of (0, 0.5) becomes (0.5, 0.25). The distance is negative for a point behind the
    // camera, which x and y alone do not show.
    return {(ndc.x + 1) * 0.5f, (1 - ndc.y) * 0.5f, distance};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return ViewportFromWorld(world);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 viewport = ViewportFromWorld(world);
    const Vector2 window = WindowSize();
    return {viewport.x * window.x, viewport.y * window.y, viewport.z};
}

// Unprojects the point on the near and far planes and joins them, so orthographic cameras get
// parallel rays and perspective ones rays that spread. The ray starts on the near plane, not at
// the camera.
Ray Camera::ViewportPointToRay(Vector2 viewportPoint) const {
    const Matrix inverse = glm::inverse(ViewProjection());
    const Vector2 ndc{viewportPoint.x * 2 - 1, 1 - viewportPoint.y * 2};
    const Vector4 nearPoint = inverse * Vector4(ndc, -1, 1);
    const Vector4 farPoint = inverse * Vector4(ndc, 1, 1);
    const Vector3 from = Vector3(nearPoint) / nearPoint.w;
    const Vector3 to = Vector3(farPoint) / farPoint.w;
    return {from, Normalized(to - from)};
}

Ray Camera::ScreenPointToRay(Vector2 windowPoint) const {
    return ViewportPointToRay(windowPoint / Vector2(WindowSize()));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Ray ray = ViewportPointToRay(Vector2(viewport));
    const Transform& transform = GetTransform();
    const Vector3 forward = transform.Forward();
    // The ray starts on the near plane; walk it until it is `viewport.z` in front of the camera.
    const float start = glm::dot(ray.origin - transform.Position(), forward);
    // Off-centre rays gain less depth per unit walked. With the start at depth 0.1, a wanted depth
    // of 10 and `along` at 0.8, the walk is 9.9 / 0.8 = 12.375.
    const float along = glm::dot(ray.direction, forward);
    return ray.At((viewport.z - start) / along);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector2 window = WindowSize();
    return ViewportToWorldPoint({screen.x / window.x, screen.y / window.y, screen.z});
}

// Window height divided by the world height in view at that distance. In a window 1920 high, a 90
// degree view shows 20 units at distance 10, so 96 pixels each; an orthographic `size` of 5 gives
// 192 at any distance.
float Camera::PixelsPerUnit(float distance) const {
    const float height = static_cast<float>(WindowSize().y);
    if (projection == Projection::Perspective) {
        // Distances short of the near plane count as the near plane, which keeps zero and negative
        // ones out of the division.
        return height / (2 * std::max(distance, nearClip) * std::tan(glm::radians(fieldOfView) * 0.5f));
    }
    return height / (2 * size);
}

}  // namespace Engine::World

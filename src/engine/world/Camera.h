#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine::World {

enum class Projection { Orthographic, Perspective };
DESCRIBE_ENUM(Projection, Orthographic, Perspective)

/// A view of the world from its object: looking along the object's forward (+z), y up, left-handed. The world draw
/// renders every enabled camera in ascending `depth`; the first one's `clearColor` fills the frame.
///
/// Window points are pixels from the window's top left, y down, as pointer events give them. Viewport points are
/// the same scaled to [0, 1]. A screen or viewport point's z is the distance in front of the camera along its
/// forward. The aspect ratio is the window's, which the world draw (or the app, on a resize) reports.
class Camera : public Component {
public:
    /// The first enabled camera marked `main`, or null.
    static Camera* Main();
    /// Enabled cameras in drawing order.
    static const std::vector<Camera*>& Drawing();

    static void SetWindowSize(Vector2Int size);
    static Vector2Int WindowSize();

    float Aspect() const;
    Matrix View() const;
    Matrix ProjectionMatrix() const;
    Matrix ViewProjection() const { return ProjectionMatrix() * View(); }
    Render::Camera ForRenderer() const { return {View(), ProjectionMatrix()}; }

    Ray ScreenPointToRay(Vector2 windowPoint) const;
    Ray ViewportPointToRay(Vector2 viewportPoint) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    /// Window pixels that one world unit spans at `distance` in front of the camera.
    float PixelsPerUnit(float distance) const;

    Projection projection = Projection::Orthographic;
    /// Orthographic: half the visible height, in world units.
    float size = 5;
    /// Perspective: the vertical field of view, in degrees.
    float fieldOfView = 40;
    float nearClip = 0.1f;
    float farClip = 100;
    Color clearColor = Color::Hex(0x27306B);
    int depth = 0;
    bool main = false;
    /// Set for a camera that draws into a picture of this size (`RenderToImage`) rather than into the window: its
    /// aspect ratio is then the picture's, and the world draw leaves it out.
    Vector2Int targetSize{0, 0};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 ViewportFromWorld(Vector3 world) const;

    DESCRIBE(Camera, (), (projection, size, fieldOfView, nearClip, farClip, clearColor, depth, main))
};

}  // namespace Engine::World

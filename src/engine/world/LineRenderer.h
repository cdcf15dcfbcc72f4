#pragma once

#include "engine/records/Json.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/world/Curve.h"

#include <vector>

namespace Engine::World {

class Camera;

/// A point of a ribbon, ready to be drawn.
struct StripPoint {
    Vector3 position;
    /// In world units.
    float width = 0;
    Color color;
};

/// Ribbons through world points, drawn as screen-facing triangle strips in a canvas pass over each camera's scene.
/// Widths are world units, so a ribbon thins with distance under perspective.
class Ribbon : public Component {
public:
    /// Width along the ribbon (0 at its start, 1 at its end) times `width`.
    Curve widthCurve;
    float width = 0.1f;
    /// Colour along the ribbon, from 0 to 1.
    Gradient colorGradient;

    /// Draws through `camera` into the current canvas pass, whose units are window pixels.
    void Draw(Render::Renderer& renderer, const Camera& camera);

protected:
    /// The points to draw this frame, from start to end.
    virtual void Collect(std::vector<StripPoint>& points) const = 0;
    void OnEnable() override;
    void OnDisable() override;

private:
    DESCRIBE(Ribbon, (), (widthCurve, width, colorGradient))
};

/// A ribbon through fixed points, in world space or in its object's.
class LineRenderer : public Ribbon {
public:
    std::vector<Vector3> points;
    bool worldSpace = true;

protected:
    void Collect(std::vector<StripPoint>& points) const override;

private:
    DESCRIBE(LineRenderer, (Ribbon), (points, worldSpace))
};

/// A ribbon that follows its object: it drops a point each time the object has moved `minVertexDistance`, and each
/// point lives `time` seconds. The curve and gradient run from the head (0, the object) to the tail (1, oldest).
class TrailRenderer : public Ribbon {
public:
    /// Records where the object is now and forgets old points; the world's late phase calls it once a frame.
    void Sample();
    void Clear() { trail.clear(); }
    size_t PointCount() const { return trail.size(); }

    float time = 0.5f;
    float minVertexDistance = 0.05f;
    bool emitting = true;

protected:
    void Collect(std::vector<StripPoint>& points) const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct TrailPoint {
        Vector3 position;
        double born = 0;
    };

    std::vector<TrailPoint> trail;  // oldest first

    DESCRIBE(TrailRenderer, (Ribbon), (time, minVertexDistance, emitting))
};

}  // namespace Engine::World

/*
 * Draws lines and trails as flat strips in window pixels. Draw asks the subclass's Collect for
 * world points, projects them, then gives each usable point two vertices, one on either side of
 * the path. A line collects its fixed points, while a trail collects what earlier Sample calls
 * recorded, plus the object's present position while it emits. The working buffers are shared by
 * all ribbons, so one Draw must finish before another starts.
 */
#include "engine/world/LineRenderer.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/Registry.h"

#include <glm/geometric.hpp>

namespace Engine::World {

namespace {

// `screen` runs parallel to `points`; `vertices` holds only the unbroken run being built, two per
// point.
struct Scratch {
    std::vector<StripPoint> points;
    std::vector<Vector3> screen;
    std::vector<Render::Vertex2D> vertices;
};

/// Reused by every ribbon, so drawing allocates nothing once it has grown.
Scratch& TheScratch() {
    static Scratch scratch;
    return scratch;
}

// Evenly by index, not by length: point 1 of 3 is at 0.5 however far apart they lie.
float Along(size_t index, size_t count) {
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
}

}  // namespace

void Ribbon::OnEnable() {
    Registry<Ribbon>::Add(*this);
}

void Ribbon::OnDisable() {
    Registry<Ribbon>::Remove(*this);
}

void Ribbon::Draw(Render::Renderer& renderer, const Camera& camera) {
    Scratch& scratch = TheScratch();
    scratch.points.clear();
    Collect(scratch.points);
    scratch.screen.clear();
    scratch.vertices.clear();
    for (const StripPoint& point : scratch.points) {
        scratch.screen.push_back(camera.WorldToScreenPoint(point.position));
    }
    auto flush = [&] {
        // Fewer than two points make no quad, so a lone point between breaks is dropped.
        if (scratch.vertices.size() >= 4) {
            renderer.DrawStrip({}, scratch.vertices);
        }
        scratch.vertices.clear();
    };
    const size_t count = scratch.points.size();
    for (size_t index = 0; index < count; ++index) {
        const Vector3 at = scratch.screen[index];
        // A point behind the camera has no place on screen: the ribbon breaks there.
        if (at.z < camera.nearClip) {
            flush();
            continue;
        }
        // The direction runs from the previous point to the next; an end point stands in for its
        // missing neighbour.
        const Vector2 before = Vector2(scratch.screen[index > 0 ? index - 1 : index]);
        const Vector2 after = Vector2(scratch.screen[index + 1 < count ? index + 1 : index]);
        Vector2 tangent = after - before;
        const float length = glm::length(tangent);
        // No direction means no side to widen towards, as when a trail's head rests on its newest
        // point. The point is skipped without breaking the strip.
        if (length == 0) {
            continue;
        }
        tangent /= length;
        const Vector2 side{-tangent.y, tangent.x};
        const StripPoint& point = scratch.points[index];
        // A width of 0.1 at 200 pixels per unit is 20 pixels, 10 to each side.
        const float halfWidth = point.width * camera.PixelsPerUnit(at.z) * 0.5f;
        scratch.vertices.push_back({Vector2(at) + side * halfWidth, {0, 0}, point.color});
        scratch.vertices.push_back({Vector2(at) - side * halfWidth, {0, 1}, point.color});
    }
    flush();
}

void LineRenderer::Collect(std::vector<StripPoint>& into) const {
    const Matrix toWorld = worldSpace ? Matrix(1) : GetTransform().LocalToWorld();
    for (size_t index = 0; index < points.size(); ++index) {
        const float along = Along(index, points.size());
        into.push_back({Vector3(toWorld * Vector4(points[index], 1)), width * widthCurve.Evaluate(along),
                        colorGradient.Evaluate(along)});
    }
}

void TrailRenderer::OnEnable() {
    // The base call lists the trail for drawing; the second registry holds trails alone. OnDisable
    // must undo both.
    Ribbon::OnEnable();
    Registry<TrailRenderer>::Add(*this);
}

void TrailRenderer::OnDisable() {
    Ribbon::OnDisable();
    Registry<TrailRenderer>::Remove(*this);
}

void TrailRenderer::Sample() {
    const double now = Time::Elapsed();
    size_t expired = 0;
    // Points are stored oldest first, so the expired ones form a prefix and the scan stops at the
    // first live one.
    while (expired < trail.size() && now - trail[expired].born > time) {
        ++expired;
    }
    trail.erase(trail.begin(), trail.begin() + static_cast<std::ptrdiff_t>(expired));
    // Expiry comes before this check, so a trail that stops emitting still fades out.
    if (!emitting) {
        return;
    }
    const Vector3 position = GetTransform().Position();
    if (trail.empty() || glm::distance(trail.back().position, position) >= minVertexDistance) {
        trail.push_back({position, now});
    }
}

void TrailRenderer::Collect(std::vector<StripPoint>& into) const {
    const double now = Time::Elapsed();
    // The head follows the object between dropped points, so the trail never lags behind it.
    auto add = [&](Vector3 position, double born) {
        // Age sets the place along the curves: with `time` 0.5, a point born 0.1 seconds ago reads
        // them at 0.2. A `time` of zero reads the tail end and avoids the division.
        const float age = time > 0 ? Clamp01(static_cast<float>((now - born) / time)) : 1;
        into.push_back({position, width * widthCurve.Evaluate(age), colorGradient.Evaluate(age)});
    };
    if (emitting) {
        add(GetTransform().Position(), now);
    }
    // Backwards through storage gives newest to oldest, continuing from the head.
    for (auto point = trail.rbegin(); point != trail.rend(); ++point) {
        add(point->position, point->born);
    }
}

}  // namespace Engine::World

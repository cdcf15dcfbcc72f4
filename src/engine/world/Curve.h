#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"

#include <optional>
#include <vector>

/// Values that change over a span: curves with tangents, colour gradients and random ranges, as templates write them.
namespace Engine::World {

/// A key of a curve. A missing tangent makes the segment on that side straight.
struct CurveKey {
    float time = 0;
    float value = 0;
    std::optional<float> inTangent;
    std::optional<float> outTangent;

    DESCRIBE(CurveKey, (), (time, value, inTangent, outTangent))
};

/// Keys in ascending time, joined by cubic Hermite segments; constant before the first key and after the last.
struct Curve {
    std::vector<CurveKey> keys;

    /// An empty curve reads `fallback`, so a curve that multiplies may be left out.
    float Evaluate(float time, float fallback = 1) const;

    DESCRIBE(Curve, (), (keys))
};

struct GradientKey {
    float time = 0;
    Color color;

    DESCRIBE(GradientKey, (), (time, color))
};

/// Colours in ascending time, mixed linearly between keys; an empty gradient is white.
struct Gradient {
    std::vector<GradientKey> keys;

    Color Evaluate(float time) const;

    DESCRIBE(Gradient, (), (keys))
};

/// A number picked evenly from [min, max] by the engine's random generator. Templates write a plain number for a
/// fixed value, or {"min", "max"}.
struct FloatRange {
    float min = 0;
    float max = 0;

    float Pick() const;
};

Json::value JsonWrite(const FloatRange& range, Json::Writer& writer);
void JsonRead(const Json::value& json, FloatRange& range, Json::Reader& reader);

/// One cubic Hermite segment from (t0, v0) with out-tangent m0 to (t1, v1) with in-tangent m1, at `time`.
float Hermite(float t0, float v0, float m0, float t1, float v1, float m1, float time);

}  // namespace Engine::World

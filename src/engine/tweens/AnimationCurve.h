#pragma once

#include "engine/records/Types.h"

#include <boost/describe.hpp>
#include <boost/json/value.hpp>

#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    /// Slopes on either side of the key, in value per unit of time.
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;

    BOOST_DESCRIBE_CLASS(Keyframe, (), (time, value, inTangent, outTangent), (), ())
};

/// A curve that a designer authors as keys with tangents, written in JSON as a list of
/// `{"time", "value", "inTangent", "outTangent"}`. Between two keys it follows the cubic Hermite spline of their
/// values and tangents; before the first key and after the last it holds their values. As a tween's ease, its time
/// span is stretched over the tween.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// The keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;
    /// The value at `progress` in [0, 1] of the span from the first key to the last.
    float EvaluateSpan(float progress) const;

    const std::vector<Keyframe>& Keys() const { return keys; }
    bool Empty() const { return keys.empty(); }

private:
    std::vector<Keyframe> keys;
};

boost::json::value JsonWrite(const AnimationCurve& curve, Json::Writer& writer);
void JsonRead(const boost::json::value& json, AnimationCurve& curve, Json::Reader& reader);

}  // namespace Engine

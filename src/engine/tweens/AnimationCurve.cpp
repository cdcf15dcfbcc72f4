/*
 * Evaluates a curve from its keys and moves it to and from JSON. The constructor sorts the keys
 * and the lookup in Evaluate relies on that order, so keys read from JSON go through the
 * constructor too. A curve without keys gives 0.
 */
#include "engine/tweens/AnimationCurve.h"

#include "engine/records/Json.h"

#include <algorithm>

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys(std::move(keys)) {
    // Stable, so that keys sharing a time keep their given order: between other keys, the curve
    // arrives at the first and leaves from the last, a jump.
    std::stable_sort(this->keys.begin(), this->keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float at, const Keyframe& key) { return at < key.time; });
    const Keyframe& from = *(after - 1);
    const Keyframe& to = *after;
    const float span = to.time - from.time;
    if (span <= 0) {
        return to.value;
    }
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are per unit of time, hence the span: from 0 to 10 over 2 units, outTangent 4 and
    // inTangent 0, the middle gives 5 + 0.125 * 2 * 4 = 6.
    return (2 * s3 - 3 * s2 + 1) * from.value + (s3 - 2 * s2 + s) * span * from.outTangent +
           (-2 * s3 + 3 * s2) * to.value + (s3 - s2) * span * to.inTangent;
}

float AnimationCurve::EvaluateSpan(float progress) const {
    if (keys.empty()) {
        return 0;
    }
    // Taken from the key itself, as the time computed below could round to just short of it.
    if (progress >= 1) {
        return keys.back().value;
    }
    return Evaluate(keys.front().time + (keys.back().time - keys.front().time) * progress);
}

boost::json::value JsonWrite(const AnimationCurve& curve, Json::Writer& writer) {
    return Json::Write(curve.Keys(), writer);
}

void JsonRead(const boost::json::value& json, AnimationCurve& curve, Json::Reader& reader) {
    std::vector<Keyframe> keys;
    Json::Read(json, keys, reader);
    curve = AnimationCurve(std::move(keys));
}

}  // namespace Engine

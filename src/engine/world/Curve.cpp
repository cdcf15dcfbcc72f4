/*
 * Evaluates keyed curves and colour gradients at a time, and picks, writes and reads random
 * ranges. Both evaluators hold the end values outside their keys, then binary-search for the pair
 * around the time; curves blend that pair through Hermite, gradients linearly. The search needs
 * keys in ascending time, as nothing here sorts them.
 */
#include "engine/world/Curve.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace Engine::World {

float Hermite(float t0, float v0, float m0, float t1, float v1, float m1, float time) {
    const float span = t1 - t0;
    // Keys at one time leave no span to divide by, so the later key's value stands.
    if (span <= 0) {
        return v1;
    }
    const float s = (time - t0) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are value per unit of time, so `span` scales them to the 0 to 1 segment.
    return (2 * s3 - 3 * s2 + 1) * v0 + (s3 - 2 * s2 + s) * span * m0 + (-2 * s3 + 3 * s2) * v1 + (s3 - s2) * span * m1;
}

float Curve::Evaluate(float time, float fallback) const {
    if (keys.empty()) {
        return fallback;
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // With the ends handled, the search finds a key that has another before it. Of keys sharing a
    // time the last becomes `from`, which makes a step.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float at, const CurveKey& key) { return at < key.time; });
    const CurveKey& to = *next;
    const CurveKey& from = *(next - 1);
    // Without tangents this slope turns the cubic into a line: from (0, 0) to (1, 10), time 0.25
    // gives 2.5.
    const float slope = to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
    return Hermite(from.time, from.value, from.outTangent.value_or(slope), to.time, to.value,
                   to.inTangent.value_or(slope), time);
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) {
        return WHITE;
    }
    if (time <= keys.front().time) {
        return keys.front().color;
    }
    if (time >= keys.back().time) {
        return keys.back().color;
    }
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float at, const GradientKey& key) { return at < key.time; });
    const GradientKey& from = *(next - 1);
    return Lerp(from.color, next->color, InverseLerp(from.time, next->time, time));
}

float FloatRange::Pick() const {
    // A fixed value draws nothing from the random sequence.
    return min == max ? min : Random::Range(min, max);
}

Json::value JsonWrite(const FloatRange& range, Json::Writer& /*writer*/) {
    if (range.min == range.max) {
        return Json::Widen(range.min);
    }
    return {{"min", Json::Widen(range.min)}, {"max", Json::Widen(range.max)}};
}

void JsonRead(const Json::value& json, FloatRange& range, Json::Reader& reader) {
    if (json.is_number()) {
        range.min = range.max = static_cast<float>(json.to_number<double>());
        return;
    }
    if (!json.is_object()) {
        reader.Fail("expected a number or {\"min\", \"max\"}");
    }
    const auto& object = json.as_object();
    for (const auto& [key, member] : object) {
        if (key != "min" && key != "max") {
            reader.Fail(fmt::format("a range has no field \"{}\"", std::string_view(key)));
        }
        if (!member.is_number()) {
            reader.Fail("a range's ends are numbers");
        }
    }
    // An end left out keeps the value `range` came in with.
    if (const auto* low = object.if_contains("min")) {
        range.min = static_cast<float>(low->to_number<double>());
    }
    if (const auto* high = object.if_contains("max")) {
        range.max = static_cast<float>(high->to_number<double>());
    }
}

}  // namespace Engine::World

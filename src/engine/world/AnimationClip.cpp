/*
 * Evaluates a track's keys at a given time and works out how long a clip lasts; both rely on keys
 * in ascending time.
 */
#include "engine/world/AnimationClip.h"

#include "engine/world/Curve.h"

#include <algorithm>

namespace Engine::World {

Vector4 AnimationTrack::Sample(float time) const {
    if (keys.empty()) {
        return {0, 0, 0, 0};
    }
    if (time <= keys.front().time) {
        return keys.front().Value();
    }
    if (time >= keys.back().time) {
        return keys.back().Value();
    }
    // The first key later than `time`. The two tests above ensure that it exists and has one
    // before it: with keys at 0, 1 and 2, time 1 gives the segment from 1 to 2.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float at, const TrackKey& key) { return at < key.time; });
    const TrackKey& to = *next;
    const TrackKey& from = *(next - 1);
    const Vector4 start = from.Value();
    const Vector4 end = to.Value();
    // Holds the earlier key's flag until the next key is reached.
    if (property == TrackProperty::Active) {
        return start;
    }
    const float span = to.time - from.time;
    const Vector4 slope = span > 0 ? (end - start) / span : Vector4{0, 0, 0, 0};
    const Vector4 out = from.outTangent.value_or(slope);
    const Vector4 in = to.inTangent.value_or(slope);
    Vector4 sampled;
    for (int axis = 0; axis < 4; ++axis) {
        sampled[axis] = Hermite(from.time, start[axis], out[axis], to.time, end[axis], in[axis], time);
    }
    return sampled;
}

float AnimationClip::Length() const {
    if (length > 0) {
        return length;
    }
    float latest = 0;
    // Only the last key of each track is looked at, while events may be in any order.
    for (const AnimationTrack& track : tracks) {
        if (!track.keys.empty()) {
            latest = std::max(latest, track.keys.back().time);
        }
    }
    for (const AnimationEvent& event : events) {
        latest = std::max(latest, event.time);
    }
    return latest;
}

}  // namespace Engine::World

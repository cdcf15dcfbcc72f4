#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/templates/Template.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine::World {

/// What a track moves on its object: local position, local Euler angles (degrees), local scale, the colour of its
/// first `Tintable` component, or whether it is active (a value above one half).
enum class TrackProperty { Position, Rotation, Scale, Color, Active };
DESCRIBE_ENUM(TrackProperty, Position, Rotation, Scale, Color, Active)

/// A key of a track: up to four numbers ({"x", "y", "z", "w"}), or a `color` in their place. A missing tangent
/// makes the segment on that side straight.
struct TrackKey {
    float time = 0;
    Vector4 value{0, 0, 0, 0};
    std::optional<Color> color;
    std::optional<Vector4> inTangent;
    std::optional<Vector4> outTangent;

    Vector4 Value() const { return color ? Vector4{color->r, color->g, color->b, color->a} : value; }

    DESCRIBE(TrackKey, (), (time, value, color, inTangent, outTangent))
};

/// Keys in ascending time for one property of the object at `path` below the animated one ("" is itself).
struct AnimationTrack {
    std::string path;
    TrackProperty property = TrackProperty::Position;
    std::vector<TrackKey> keys;

    /// Hermite segments between keys, held before the first and after the last; the active flag steps instead.
    Vector4 Sample(float time) const;

    DESCRIBE(AnimationTrack, (), (path, property, keys))
};

/// A moment of a clip. Each pass over it calls `action` once and tells the animation's listeners.
struct AnimationEvent {
    float time = 0;
    std::string name;
    Action action;

    DESCRIBE(AnimationEvent, (), (time, name, action))
};

/// Keyframed tracks over children of an object, written inside the `Animation` component of a template.
struct AnimationClip {
    std::string name;
    /// Seconds; 0 takes the latest key or event.
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    float Length() const;

    DESCRIBE(AnimationClip, (), (name, length, loop, tracks, events))
};

}  // namespace Engine::World

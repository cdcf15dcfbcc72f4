/*
 * Moves a playhead over one clip at a time, firing the events it crosses and then applying the
 * tracks' pose. `Play` picks the clip and looks up each track's target once; each update then goes
 * through `Advance`, which splits a step at the clip's end, calls `Fire` for each part and ends
 * with `Sample`. Event actions and listeners may stop or replace the clip, so `Fire` reports that
 * and `Advance` then leaves the new state alone.
 */
#include "engine/world/Animation.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/world/Tintable.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Engine::World {

namespace {

/// However long a frame was, a looping clip is never run through more often than this within it.
constexpr int MAX_PASSES_A_STEP = 16;

void Apply(TrackProperty property, Vector4 value, Object& target) {
    Transform& transform = target.GetTransform();
    switch (property) {
    case TrackProperty::Position:
        transform.SetLocalPosition(Vector3(value));
        break;
    case TrackProperty::Rotation:
        transform.SetLocalEulerAngles(Vector3(value));
        break;
    case TrackProperty::Scale:
        transform.SetLocalScale(Vector3(value));
        break;
    case TrackProperty::Color:
        // A target without a `Tintable` ignores colour tracks.
        if (auto* tintable = target.GetComponent<Tintable>()) {
            tintable->SetTint({value.r, value.g, value.b, value.a});
        }
        break;
    case TrackProperty::Active:
        // Sets the flag only when it differs, as the pose is applied at every step.
        if (target.ActiveSelf() != (value.x > 0.5f)) {
            target.SetActive(value.x > 0.5f);
        }
        break;
    }
}

}  // namespace

// The name is copied first because growing the list can move the clips, leaving `playing`
// dangling.
void Animation::AddClip(AnimationClip clip) {
    // Playing points into the list; keep it pointing at the same clip.
    const std::string current = playing ? playing->name : std::string();
    clips.push_back(std::move(clip));
    if (playing) {
        playing = Find(current);
    }
}

const AnimationClip* Animation::Find(std::string_view name) const {
    for (const AnimationClip& clip : clips) {
        if (clip.name == name) {
            return &clip;
        }
    }
    return nullptr;
}

void Animation::OnEvent(std::function<void(const AnimationEvent&)> listener) {
    listeners.push_back(std::move(listener));
}

void Animation::Play(std::string_view name) {
    const AnimationClip* clip = Find(name);
    if (!clip) {
        throw std::invalid_argument(fmt::format("{} has no clip \"{}\"", Name(), name));
    }
    playing = clip;
    // Lets `Fire` notice a restart of the same clip, where `playing` alone would look unchanged.
    ++plays;
    time = 0;
    targets.clear();
    for (const AnimationTrack& track : clip->tracks) {
        // One entry per track, even when no object is found, so that indices match the clip's
        // tracks; `Sample` skips the empty ones.
        targets.emplace_back(track.path.empty() ? &GetObject() : GetObject().Find(track.path));
    }
    Sample(0);
}

void Animation::OnEnable() {
    if (!playOnEnable.empty()) {
        Play(playOnEnable);
    }
}

void Animation::OnUpdate() {
    Advance(Time::Delta());
}

void Animation::Sample(float seconds) {
    if (!playing) {
        return;
    }
    for (size_t index = 0; index < playing->tracks.size(); ++index) {
        if (Object* target = targets[index].Get()) {
            const AnimationTrack& track = playing->tracks[index];
            Apply(track.property, track.Sample(seconds), *target);
        }
    }
}

bool Animation::Fire(float from, float to, bool passEnds) {
    const uint64_t play = plays;
    const AnimationClip* clip = playing;
    for (const AnimationEvent& event : clip->events) {
        // The open end keeps an event from firing twice: one at 0.3 is left out of a step from 0.2
        // to 0.3 and fires in the step that starts at 0.3. At the end of a pass no later step
        // would take it, so the end is included.
        if (event.time < from || event.time > to || (event.time == to && !passEnds)) {
            continue;
        }
        event.action();
        for (size_t index = 0; index < listeners.size(); ++index) {
            listeners[index](event);
        }
        if (plays != play || playing != clip) {
            return false;
        }
    }
    return true;
}

void Animation::Advance(float seconds) {
    if (!playing) {
        return;
    }
    const float length = playing->Length();
    float left = seconds * speed;
    // A negative `speed` leaves the clip where it is.
    if (left < 0) {
        return;
    }
    // With a looping clip of length 1, a playhead at 0.75 and 2.5 seconds to go, the passes leave
    // 2.25, 1.25 and 0.25, and the playhead ends at 0.25. Time still left after the last allowed
    // pass is dropped.
    for (int pass = 0; pass < MAX_PASSES_A_STEP; ++pass) {
        const float to = time + left;
        if (to < length) {
            if (!Fire(time, to, false)) {
                return;
            }
            time = to;
            break;
        }
        if (!Fire(time, length, true)) {
            return;
        }
        left = to - length;
        // A looping clip without length ends here too, as it could never use up the time left.
        if (!playing->loop || length <= 0) {
            time = length;
            // Must come before `playing` is cleared, since `Sample` does nothing without a clip.
            Sample(time);
            playing = nullptr;
            return;
        }
        time = 0;
    }
    Sample(time);
}

}  // namespace Engine::World

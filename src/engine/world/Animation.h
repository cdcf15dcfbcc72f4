#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/world/AnimationClip.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::World {

/// Plays one of its clips at a time on its object and the children the tracks name, on scaled time in its update.
/// A looping clip starts over at its end; a clip played once holds its last pose and stops. Each pass over a clip
/// fires each of its events once, in time order, even when a long frame skips across several.
class Animation : public Component {
public:
    /// Starts the named clip from its beginning; throws naming the clip when there is none.
    void Play(std::string_view name);
    void Stop() { playing = nullptr; }
    bool IsPlaying() const { return playing != nullptr; }
    bool IsPlaying(std::string_view name) const { return playing && playing->name == name; }
    /// Seconds into the playing clip.
    float Time() const { return time; }

    void AddClip(AnimationClip clip);
    const AnimationClip* Find(std::string_view name) const;
    /// Called with each event as it fires, after its action. The listener lives as long as this component.
    void OnEvent(std::function<void(const AnimationEvent&)> listener);

    /// Moves the playhead on by `seconds` (times `speed`), firing events and applying the pose.
    void Advance(float seconds);
    /// Applies the playing clip's pose at `seconds` without moving the playhead or firing events.
    void Sample(float seconds);

    std::vector<AnimationClip> clips;
    /// The clip to play each time the object is enabled; empty plays nothing.
    std::string playOnEnable;
    float speed = 1;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    /// Fires the events in [from, to), or [from, to] when the pass ends at `to`. False once a listener has
    /// stopped or changed the clip.
    bool Fire(float from, float to, bool passEnds);

    const AnimationClip* playing = nullptr;
    uint64_t plays = 0;
    float time = 0;
    std::vector<Ref<Object>> targets;  // one for each track of the playing clip
    std::vector<std::function<void(const AnimationEvent&)>> listeners;

    DESCRIBE(Animation, (), (clips, playOnEnable, speed))
};

}  // namespace Engine::World

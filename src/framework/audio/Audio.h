#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"

#include <string>

namespace Tavimo::Runtime {

/// A sound effect as a component's template sets it: a clip (a sound asset) and its volume scale, played through
/// the sound service.
struct Audio {
    std::string audioClip;
    float volumeScale = 1;

    /// Logs an error and plays nothing when no clip is set.
    void Play() const;

    DESCRIBE(Audio, (), (audioClip, volumeScale))
};

}  // namespace Tavimo::Runtime

namespace Tavimo::Runtime::UI {

/// The scene's music: played on its track when the scene starts, and again whenever music is switched back on.
class MusicOnStart : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<MusicOnStart> {
public:
    void PlayMusic() const;

protected:
    void OnStart() override { PlayMusic(); }

private:
    std::string audioClip;
    float volumeScale = 1;
    int track = 0;

    DESCRIBE(MusicOnStart, (), (audioClip, volumeScale, track))
};

/// Plays its clip each time its object is switched on.
class AudioOnActive : public Engine::Component {
protected:
    void OnEnable() override;

private:
    std::string audioClip;
    float volumeScale = 1;

    DESCRIBE(AudioOnActive, (), (audioClip, volumeScale))
};

/// The audio components that templates may add, and the scene services of music and haptics.
void RegisterAudio();

}  // namespace Tavimo::Runtime::UI

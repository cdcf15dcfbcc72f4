#include "framework/audio/Music.h"

#include "engine/audio/Audio.h"

namespace Brackwell::Runtime {

void Music::OnCreate() {
    audioSources.assign(static_cast<size_t>(std::max(tracks, 0)), std::string());
}

void Music::OnEnable() {
    if (!volume) {
        volume.emplace(VOLUME_KEY);
    }
}

Brackwell::Runtime::Volume& Music::Volume() {
    if (!volume) {
        volume.emplace(VOLUME_KEY);
    }
    return *volume;
}

void Music::Play(const std::string& clip, int track, float scale, bool /*loop*/) {
    std::string& source = audioSources.at(static_cast<size_t>(track));
    // The volume is taken now; the settings screen stops and restarts the music to change it.
    Engine::Sounds::PlayMusic(clip, Volume().Value() * scale);
    source = clip;
    audible = track;
}

void Music::Stop(int track) {
    audioSources.at(static_cast<size_t>(track)).clear();
    if (audible == track) {
        Engine::Sounds::StopMusic();
        audible = NONE;
    }
}

}  // namespace Brackwell::Runtime

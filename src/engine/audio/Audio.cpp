/*
 * Turns asset keys into calls on the audio device, around one shared state of loaded sounds,
 * current track and volumes. Effects go through Loaded, which keeps their handles, while music is
 * handed over by path. Keys are resolved in the asset index even when nothing will be heard, so
 * the index must be filled first and a wrong name fails on a silent machine too.
 */
#include "engine/audio/Audio.h"

#include "engine/assets/Assets.h"
#include "platform/AudioDevice.h"

#include <unordered_map>

namespace Engine {
namespace {

struct State {
    std::unordered_map<std::string, Platform::AudioDevice::Sound> loaded;
    std::string music;
    float soundVolume = 1;
    float musicVolume = 1;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

void Audio::Play() const {
    if (!sound.empty()) {
        Sounds::Play(sound, volume);
    }
}

namespace Sounds {

bool Open() {
    return Platform::AudioDevice::Open();
}

namespace {

/// The sound of that asset, loaded on first use; the empty handle without a device.
Platform::AudioDevice::Sound Loaded(const std::string& key) {
    const auto path = Assets::Require(key, Assets::Kind::Sound);
    // Tested before the cache is touched, so a silent run leaves no empty handles there to be
    // taken for loaded sounds.
    if (!Platform::AudioDevice::IsOpen()) {
        return {};
    }
    // The normalised key lets different spellings of one asset share a single load.
    auto [at, added] = TheState().loaded.try_emplace(Assets::Normalise(key));
    if (added) {
        at->second = Platform::AudioDevice::LoadSound(path);
    }
    return at->second;
}

}  // namespace

void Play(const std::string& key, float volume) {
    State& state = TheState();
    if (state.soundVolume <= 0) {
        // Muted, but the lookup still throws for a missing asset.
        Assets::Require(key, Assets::Kind::Sound);
        return;
    }
    Platform::AudioDevice::Play(Loaded(key), volume * state.soundVolume);
}

float Length(const std::string& key) {
    return Platform::AudioDevice::Seconds(Loaded(key));
}

void PlayMusic(const std::string& key, float volume) {
    State& state = TheState();
    const auto path = Assets::Require(key, Assets::Kind::Sound);
    // The device is asked as well, so a remembered track that is no longer playing starts again.
    if (state.music == key && Platform::AudioDevice::IsMusicPlaying()) {
        return;
    }
    state.music = key;
    Platform::AudioDevice::PlayMusic(path, volume * state.musicVolume, true);
}

void StopMusic() {
    TheState().music.clear();
    Platform::AudioDevice::StopMusic();
}

void SetSoundVolume(float volume) {
    TheState().soundVolume = Clamp01(volume);
}

void SetMusicVolume(float volume) {
    TheState().musicVolume = Clamp01(volume);
    Platform::AudioDevice::SetMusicVolume(TheState().musicVolume);
}

void Pause(bool paused) {
    if (paused) {
        Platform::AudioDevice::PauseAll();
    } else {
        Platform::AudioDevice::ResumeAll();
    }
}

}  // namespace Sounds
}  // namespace Engine

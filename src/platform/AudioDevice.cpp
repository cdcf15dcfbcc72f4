/*
 * Plays sounds and music through SDL_mixer, with its state in one shared Device. Open starts the
 * mixer, LoadSound then stores chunks in a list and hands out handles, and Close frees the lot. A
 * handle pairs a list index with the number of the opening it was made in, so Play and Seconds can
 * tell a stale one from a current one. Music is a single separate track that PlayMusic replaces
 * and StopMusic frees.
 */
#include "platform/AudioDevice.h"

#include "platform/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

namespace Platform::AudioDevice {
namespace {

constexpr int SAMPLE_RATE = 48'000;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int CHUNK_SAMPLES = 1024;
constexpr int MIXING_CHANNELS = 16;

struct Device {
    bool open = false;
    std::vector<Mix_Chunk*> sounds;
    Mix_Music* music = nullptr;
    // Counts successful opens and is not reset by Close. A handle to index 0 from opening 1
    // therefore does not match the sound at index 0 of opening 2.
    int opening = 0;
};

Device& TheDevice() {
    static Device device;
    return device;
}

int MixerVolume(float volume) {
    // Clamping matters below 0 too, as SDL_mixer takes a negative volume as a query and changes
    // nothing. Adding 0.5 rounds to the nearest step: 0.7 * 128 = 89.6 becomes 90.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

bool Open() {
    Device& device = TheDevice();
    if (device.open) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No sound: {}", SDL_GetError());
        return false;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        // Not fatal: WAV files need no decoder library, so opening goes on.
        Log::Warning("No OGG sounds: {}", Mix_GetError());
    }
    if (Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, OUTPUT_CHANNELS, CHUNK_SAMPLES) != 0) {
        Log::Warning("No sound: {}", Mix_GetError());
        // Undoes the earlier steps in reverse, so a later Open starts afresh.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(MIXING_CHANNELS);
    device.open = true;
    ++device.opening;
    return true;
}

bool IsOpen() {
    return TheDevice().open;
}

void Close() {
    Device& device = TheDevice();
    if (!device.open) {
        return;
    }
    // Music and chunks are released while the mixer is still open, and playback stops before the
    // memory it reads is freed.
    StopMusic();
    Mix_HaltChannel(-1);
    for (Mix_Chunk* sound : device.sounds) {
        Mix_FreeChunk(sound);
    }
    device.sounds.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device.open = false;
}

Sound LoadSound(const std::filesystem::path& file) {
    Device& device = TheDevice();
    if (!device.open) {
        return {};
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr) {
        Log::Error("Cannot load the sound {}: {}", file.string(), Mix_GetError());
        return {};
    }
    device.sounds.push_back(chunk);
    return {static_cast<int>(device.sounds.size()) - 1, device.opening};
}

float Seconds(Sound sound) {
    Device& device = TheDevice();
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!device.open || !sound || sound.opening != device.opening ||
        sound.index >= static_cast<int>(device.sounds.size()) || Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        return 0;
    }
    // Mix_LoadWAV converts a sound to the output format, so its byte length is measured against
    // what the mixer really opened. With 16-bit stereo at 48000 Hz a frame takes 4 bytes, and
    // 192000 bytes last 1 second.
    const auto bytesPerFrame = static_cast<float>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    const Mix_Chunk* chunk = device.sounds[static_cast<size_t>(sound.index)];
    return static_cast<float>(chunk->alen) / bytesPerFrame / static_cast<float>(frequency);
}

void Play(Sound sound, float volume) {
    Device& device = TheDevice();
    if (!device.open || !sound || sound.opening != device.opening ||
        sound.index >= static_cast<int>(device.sounds.size())) {
        return;
    }
    const int channel = Mix_PlayChannel(-1, device.sounds[static_cast<size_t>(sound.index)], 0);
    if (channel >= 0) {
        // The channel is known only once the mixer has picked it, and it keeps the volume of its
        // previous sound, so the volume is set on each play.
        Mix_Volume(channel, MixerVolume(volume));
    }
}

bool PlayMusic(const std::filesystem::path& file, float volume, bool loop) {
    Device& device = TheDevice();
    if (!device.open) {
        return false;
    }
    // The old track goes first, so a file that fails to load leaves silence.
    StopMusic();
    device.music = Mix_LoadMUS(file.c_str());
    if (device.music == nullptr) {
        Log::Error("Cannot load the music {}: {}", file.string(), Mix_GetError());
        return false;
    }
    SetMusicVolume(volume);
    if (Mix_PlayMusic(device.music, loop ? -1 : 1) != 0) {
        Log::Error("Cannot play the music {}: {}", file.string(), Mix_GetError());
        StopMusic();
        return false;
    }
    return true;
}

void StopMusic() {
    Device& device = TheDevice();
    if (device.music == nullptr) {
        return;
    }
    Mix_HaltMusic();
    Mix_FreeMusic(device.music);
    // Marks the track as gone, so that a second StopMusic, as from Close, does not free it again.
    device.music = nullptr;
}

void SetMusicVolume(float volume) {
    if (TheDevice().open) {
        Mix_VolumeMusic(MixerVolume(volume));
    }
}

bool IsMusicPlaying() {
    // SDL_mixer counts paused music as playing, hence the separate test for a pause.
    return TheDevice().open && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void PauseAll() {
    if (TheDevice().open) {
        // Channel -1 covers the sound channels but not the music, which has its own call.
        Mix_Pause(-1);
        Mix_PauseMusic();
    }
}

void ResumeAll() {
    if (TheDevice().open) {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace Platform::AudioDevice

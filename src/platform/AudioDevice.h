#pragma once

#include <filesystem>

/// The sound card, through SDL_mixer: one-shot sounds on a few channels, and one music track. Without a device the
/// game runs silent: Open returns false, and every other call does nothing. Main thread only.
namespace Platform::AudioDevice {

/// A sound loaded into memory. The empty handle plays nothing.
struct Sound {
    int index = -1;
    int opening = 0;  // which Open it belongs to

    explicit operator bool() const { return index >= 0; }
};

/// Honours SDL_AUDIODRIVER (tests use "dummy"). Returns whether a device is open.
bool Open();
bool IsOpen();
/// Stops all and frees every sound; their handles play nothing, also once the device is opened again.
void Close();

/// WAV or OGG. The empty handle when the file cannot be read or no device is open.
Sound LoadSound(const std::filesystem::path& file);
/// How long the sound plays, in seconds; 0 for the empty handle.
float Seconds(Sound sound);
/// Volumes run from 0 to 1. When every channel is busy the sound is dropped.
void Play(Sound sound, float volume = 1);

/// Replaces the music that plays. Returns whether the new music started.
bool PlayMusic(const std::filesystem::path& file, float volume = 1, bool loop = true);
void StopMusic();
void SetMusicVolume(float volume);
bool IsMusicPlaying();

/// For the game going to the background and back.
void PauseAll();
void ResumeAll();

}  // namespace Platform::AudioDevice

#pragma once

#include "engine/records/Json.h"

#include <string>

namespace Engine {

/// A sound effect as a template names it: a sound asset and its volume. Playing the empty one does nothing, so a
/// component may hold one that its template leaves unset.
struct Audio {
    std::string sound;
    float volume = 1;

    void Play() const;
    explicit operator bool() const { return !sound.empty(); }

    DESCRIBE(Audio, (), (sound, volume))
};

/// The sounds and the music of the game, over the platform's audio device. Without a device every call does
/// nothing. Sounds are loaded on first use and kept.
namespace Sounds {

/// Opens the device; false when the game runs silent.
bool Open();
/// Plays a one-shot sound asset. A missing asset is an error, since templates name them.
void Play(const std::string& key, float volume = 1);
/// How long a sound asset plays, in seconds; 0 without a device.
float Length(const std::string& key);
/// Starts a looping track (or the same track again only if it is not playing already).
void PlayMusic(const std::string& key, float volume = 1);
void StopMusic();
/// Multiplies every later one-shot; 0 mutes them. The player's sound setting sets it.
void SetSoundVolume(float volume);
void SetMusicVolume(float volume);
/// Background and foreground.
void Pause(bool paused);

}  // namespace Sounds

}  // namespace Engine

#pragma once

#include "framework/resources/Resource.h"

#include <string>

namespace Brackwell::Runtime {

class DummyMusic;

/// Looping music on numbered tracks, each an independent player. Clips are sound assets by key.
class IMusic {
public:
    using DefaultService = DummyMusic;

    static constexpr const char* VOLUME_KEY = "GameMusic";

    virtual ~IMusic() = default;
    /// The player's music setting.
    virtual Brackwell::Runtime::Volume& Volume() = 0;
    /// How many tracks there are.
    virtual int Track() const = 0;
    void Play(const std::string& clip, int track, bool loop) { Play(clip, track, 1.0f, loop); }
    /// `volume` scales the setting, as it stands when playing starts.
    virtual void Play(const std::string& clip, int track, float volume, bool loop) = 0;
    virtual void Stop(int track) = 0;
};

/// No music, but the real setting, so that the settings screen works without a player.
class DummyMusic final : public IMusic {
public:
    static constexpr int TRACKS = 10;

    using IMusic::Play;

    Brackwell::Runtime::Volume& Volume() override { return volume; }
    int Track() const override { return TRACKS; }
    void Play(const std::string& /*clip*/, int /*track*/, float /*volume*/, bool /*loop*/) override {}
    void Stop(int /*track*/) override {}

private:
    Brackwell::Runtime::Volume volume{VOLUME_KEY};
};

}  // namespace Brackwell::Runtime

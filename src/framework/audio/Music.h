#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "framework/audio/IMusic.h"
#include "framework/services/ServiceManager.h"

#include <optional>
#include <string>
#include <vector>

namespace Brackwell::Runtime {

/// The scene's music player, served as `IMusic` by its service manager. Each of its `tracks` keeps its own clip;
/// the engine has one music stream, which plays the track started last until that track is stopped.
class Music : public Engine::Component, public IMusic, public IService<IMusic> {
public:
    using IMusic::Play;

    Brackwell::Runtime::Volume& Volume() override;
    int Track() const override { return tracks; }
    /// Loops whatever `loop` says. A track outside 0 to `Track() - 1` throws std::out_of_range.
    void Play(const std::string& clip, int track, float volume, bool loop) override;
    void Stop(int track) override;

    /// The clip a track plays, or empty when it is stopped.
    const std::string& Playing(int track) const { return audioSources.at(static_cast<size_t>(track)); }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    static constexpr int NONE = -1;

    int tracks = 4;
    std::optional<Brackwell::Runtime::Volume> volume;
    std::vector<std::string> audioSources;
    int audible = NONE;

    DESCRIBE(Music, (), (tracks))
};

}  // namespace Brackwell::Runtime

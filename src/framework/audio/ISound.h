#pragma once

#include "engine/core/Math.h"
#include "framework/resources/Resource.h"

#include <string>

namespace Brackwell::Runtime {

class DefaultSound;

/// One-shot sound effects. Clips are sound assets by key; each play returns the clip's length in seconds.
class ISound {
public:
    using DefaultService = DefaultSound;

    static constexpr const char* VOLUME_KEY = "GameSound";

    virtual ~ISound() = default;
    /// The player's sound setting.
    virtual Brackwell::Runtime::Volume& Volume() = 0;
    virtual float Play(const std::string& clip, Engine::Vector3 point, float volume) = 0;
    /// At the world origin.
    float Play(const std::string& clip, float volume) { return Play(clip, {0, 0, 0}, volume); }
    float Play(const std::string& clip) { return Play(clip, {0, 0, 0}, 1.0f); }
};

/// Plays every clip through the engine's one-shot player, scaled by the setting. The engine's sounds have no place
/// in the world, so `point` changes nothing.
class DefaultSound final : public ISound {
public:
    using ISound::Play;

    Brackwell::Runtime::Volume& Volume() override { return volume; }
    /// Plays only when `volume` is above 0 (a setting of 0 still starts it, silent); always returns the length.
    float Play(const std::string& clip, Engine::Vector3 point, float volume) override;

private:
    Brackwell::Runtime::Volume volume{VOLUME_KEY};
};

}  // namespace Brackwell::Runtime

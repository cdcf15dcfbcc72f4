#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "framework/audio/ISound.h"
#include "framework/services/ServiceManager.h"

#include <map>
#include <string>

namespace Tavimo::Runtime::Sound {

/// The scene's sound-effect service. A clip started again within `minDelta` seconds of game time is dropped, so
/// many pieces clearing in one frame sound once. Registered by the `ServiceManager` above it.
class MonoSoundPlayer : public Engine::Component,
                        public Brackwell::Runtime::ISound,
                        public Brackwell::Runtime::IService<Brackwell::Runtime::ISound> {
public:
    using ISound::Play;

    Brackwell::Runtime::Volume& Volume() override { return volume; }
    /// Plays nothing when `volume` is not above 0 or the clip is guarded. Always 0: callers may not time by it.
    float Play(const std::string& clip, Engine::Vector3 position, float volume) override;
    /// Never played, or last started more than `minDelta` seconds of game time ago.
    bool CanPlaySound(const std::string& clip) const;

private:
    Brackwell::Runtime::Volume volume{VOLUME_KEY};
    std::map<std::string, double, std::less<>> soundTimer;
    float minDelta = 0.02f;

    DESCRIBE(MonoSoundPlayer, (), (minDelta))
};

}  // namespace Tavimo::Runtime::Sound

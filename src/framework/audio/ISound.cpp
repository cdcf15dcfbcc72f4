/*
 * Starts a one-shot clip at the setting times the caller's scale, and reports its length even when
 * nothing starts.
 */
#include "framework/audio/ISound.h"

#include "engine/audio/Audio.h"

namespace Brackwell::Runtime {

float DefaultSound::Play(const std::string& clip, Engine::Vector3 /*point*/, float scale) {
    if (scale > 0) {
        Engine::Sounds::Play(clip, volume.Value() * scale);
    }
    return Engine::Sounds::Length(clip);
}

}  // namespace Brackwell::Runtime

#include "framework/audio/MonoSoundPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Time.h"

namespace Tavimo::Runtime::Sound {

float MonoSoundPlayer::Play(const std::string& clip, Engine::Vector3 /*position*/, float scale) {
    if (scale <= 0 || !CanPlaySound(clip)) {
        return 0;
    }
    // The engine's sounds have no place in the world, so the position changes nothing.
    Engine::Sounds::Play(clip, volume.Value() * scale);
    soundTimer[clip] = Engine::Time::Elapsed();
    return 0;
}

bool MonoSoundPlayer::CanPlaySound(const std::string& clip) const {
    auto last = soundTimer.find(clip);
    return last == soundTimer.end() || Engine::Time::Elapsed() - last->second > minDelta;
}

}  // namespace Tavimo::Runtime::Sound

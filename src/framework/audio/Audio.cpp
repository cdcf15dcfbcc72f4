/*
 * Sends clips to the sound and music services, either on request or when a component is enabled,
 * and registers the audio components.
 */
#include "framework/audio/Audio.h"

#include "engine/templates/Template.h"
#include "framework/audio/IMusic.h"
#include "framework/audio/ISound.h"
#include "framework/audio/MonoSoundPlayer.h"
#include "framework/audio/Music.h"
#include "framework/audio/NiceVibration.h"
#include "framework/services/Service.h"
#include "platform/Log.h"

namespace Tavimo::Runtime {

void Audio::Play() const {
    // An empty clip is logged as an error and never reaches the sound service.
    if (audioClip.empty()) {
        Platform::Log::Error("Audio clip = null");
        return;
    }
    Brackwell::Runtime::Service<Brackwell::Runtime::ISound>::Impl().Play(audioClip, volumeScale);
}

}  // namespace Tavimo::Runtime

namespace Tavimo::Runtime::UI {

void MusicOnStart::PlayMusic() const {
    Brackwell::Runtime::Service<Brackwell::Runtime::IMusic>::Impl().Play(audioClip, track, volumeScale, true);
}

// Plays again each time the component is enabled, and goes straight to the service without the
// empty-clip test in `Audio::Play`.
void AudioOnActive::OnEnable() {
    Brackwell::Runtime::Service<Brackwell::Runtime::ISound>::Impl().Play(audioClip, volumeScale);
}

void RegisterAudio() {
    Engine::Types::Component<Brackwell::Runtime::Music>("Music");
    Engine::Types::Component<Brackwell::Runtime::NiceVibration>("NiceVibration");
    // Only this component passes an execution order of its own.
    Engine::Types::Component<MusicOnStart>("MusicOnStart", MusicOnStart::EXECUTION_ORDER);
    Engine::Types::Component<AudioOnActive>("AudioOnActive");
    Engine::Types::Component<Sound::MonoSoundPlayer>("MonoSoundPlayer");
}

}  // namespace Tavimo::Runtime::UI

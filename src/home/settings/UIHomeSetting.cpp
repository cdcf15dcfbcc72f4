/*
 * Connects the settings switches to the music, sound and vibration services, and runs the actions
 * of the yes-or-no popup. Each switch takes its state from its service when enabled and passes it
 * through the same SetActive that a change by the player uses.
 */
#include "home/settings/UIHomeSetting.h"

#include "framework/audio/Audio.h"
#include "framework/audio/IMusic.h"
#include "framework/audio/ISound.h"
#include "framework/audio/IVibration.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"

namespace Tavimo::Runtime {

using Brackwell::Runtime::IMusic;
using Brackwell::Runtime::ISound;
using Brackwell::Runtime::IVibration;
using Brackwell::Runtime::Service;

void ToggleMusic::OnEnable() {
    SetActive(Service<IMusic>::Impl().Volume().Value() > 0);
}

void ToggleMusic::SetActive(bool value) {
    Toggle::SetActive(value);
    auto& volume = Service<IMusic>::Impl().Volume();
    // Nothing to do when the volume already agrees. This keeps OnEnable from restarting music that
    // is playing, and leaves a volume such as 0.4 alone instead of raising it to 1.
    if (value == (volume.Value() > 0)) {
        return;
    }
    volume.SetValue(value ? 1.0f : 0.0f);
    if (value) {
        PlayMusic();
    } else {
        StopMusic();
    }
}

void ToggleMusic::PlayMusic() {
    // A scene without a music starter stays silent; only the volume has changed then.
    if (auto* music = UI::MusicOnStart::Instance()) {
        music->PlayMusic();
    }
}

void ToggleMusic::StopMusic() {
    IMusic& music = Service<IMusic>::Impl();
    for (int track = 0; track < music.Track(); ++track) {
        music.Stop(track);
    }
}

void ToggleSound::OnEnable() {
    SetActive(Service<ISound>::Impl().Volume().Value() > 0);
}

void ToggleSound::SetActive(bool value) {
    Toggle::SetActive(value);
    Service<ISound>::Impl().Volume().SetValue(value ? 1.0f : 0.0f);
}

void ToggleVibration::OnEnable() {
    SetActive(Service<IVibration>::Impl().Enable());
}

void ToggleVibration::SetActive(bool value) {
    Toggle::SetActive(value);
    Service<IVibration>::Impl().SetEnable(value);
}

// The action runs while the popup is still up, and the popup hides whether or not an action was
// set.
void UIConfirm::ClickYes() {
    if (onConfirmed) {
        onConfirmed();
    }
    Brackwell::Runtime::DoHide(*this);
}

void UIConfirm::ClickNo() {
    if (onCanceled) {
        onCanceled();
    }
    Brackwell::Runtime::DoHide(*this);
}

}  // namespace Tavimo::Runtime

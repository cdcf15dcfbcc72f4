/*
 * Turns a tap or a button click into one small action. ClickAction leads both routes to the
 * virtual OnClick, which its subclasses fill with sound, particles or popup calls.
 */
#include "home/helpers/ClickActions.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/world/ParticleSystem.h"
#include "framework/audio/ISound.h"
#include "framework/audio/IVibration.h"
#include "framework/popups/PopUpKinds.h"
#include "framework/services/Service.h"

namespace Tavimo::Runtime {

using Brackwell::Runtime::Service;

void ClickAction::OnCreate() {
    button = GetComponent<Engine::UI::Button>();
    // The click notice is shared by the buttons, so the handler compares addresses. Without a
    // button on this object the stored pointer is null and never matches, leaving OnPointerClick
    // as the route.
    Engine::UI::Button::Clicked.Subscribe(*this, [this](Engine::UI::Button& clicked) {
        if (&clicked == button.Get()) {
            OnClick();
        }
    });
}

void ClickAction::OnPointerClick(const Engine::UI::PointerData&) {
    OnClick();
}

void AudioPlay::OnClick() {
    Service<Brackwell::Runtime::ISound>::Impl().Play(audioClip, volumeScale);
    Service<Brackwell::Runtime::IVibration>::Impl().Selection();
}

void VFXPlay::OnClick() {
    if (particle) {
        particle->Play();
    }
}

void CommandShowPopUp::OnClick() {
    Show();
}

void CommandShowPopUp::Show() const {
    if (Brackwell::Runtime::IPopUp* popUp = Brackwell::Runtime::PopUpKinds::Get(Type, defaultActiveWhenInitialized)) {
        Brackwell::Runtime::DoShow(*popUp);
    }
}

void ButtonShowPopup::OnClick() {
    if (Engine::Scene::Name() == ingameSceneName) {
        Show();
    }
}

void CommandHidePopUp::OnClick() {
    if (popUp) {
        Brackwell::Runtime::DoHide(*popUp);
    }
}

void ClosePopUpAction::OnDisable() {
    // The member is emptied before the call, so a callback that assigns a new one keeps it, and a
    // nested disable can't run the old one twice.
    if (auto callback = std::exchange(onClosePopUp, nullptr)) {
        callback();
    }
}

}  // namespace Tavimo::Runtime

#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/templates/Template.h"
#include "engine/ui/EventSystem.h"
#include "framework/popups/IPopUp.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine::UI {
class Button;
}
namespace Engine::World {
class ParticleSystem;
}

namespace Tavimo::Runtime {

/// A one-line action on a tap of its object. On a button it acts on the button's click, so the button's own look
/// and sound stay; either way one tap acts once, since a tap reaches one click handler only.
class ClickAction : public Engine::Component, public Engine::UI::IPointerClick {
public:
    void OnPointerClick(const Engine::UI::PointerData& pointer) final;

protected:
    void OnCreate() override;
    virtual void OnClick() = 0;

private:
    Engine::Ref<Engine::UI::Button> button;
};

/// A click plays a sound and the selection haptic.
class AudioPlay : public ClickAction {
protected:
    void OnClick() override;

private:
    std::string audioClip;
    float volumeScale = 1;

    DESCRIBE(AudioPlay, (), (audioClip, volumeScale))
};

/// A click plays particles.
class VFXPlay : public ClickAction {
protected:
    void OnClick() override;

private:
    Engine::Ref<Engine::World::ParticleSystem> particle;

    DESCRIBE(VFXPlay, (), (particle))
};

/// A click shows the popup of class `Type`, a name registered with `PopUpKinds`.
class CommandShowPopUp : public ClickAction {
protected:
    void OnClick() override;
    void Show() const;

private:
    std::string Type;
    bool defaultActiveWhenInitialized = false;

    DESCRIBE(CommandShowPopUp, (), (Type, defaultActiveWhenInitialized))
};

/// As `CommandShowPopUp`, but only in the level scene; elsewhere a click does nothing.
class ButtonShowPopup : public CommandShowPopUp {
public:
    static constexpr const char* ingameSceneName = "InGame";

protected:
    void OnClick() override;

    DESCRIBE(ButtonShowPopup, (CommandShowPopUp), ())
};

/// A click hides `popUp`.
class CommandHidePopUp : public ClickAction {
protected:
    void OnClick() override;

private:
    Engine::Ref<Brackwell::Runtime::IPopUp> popUp;

    DESCRIBE(CommandHidePopUp, (), (popUp))
};

/// Tells whoever opened a popup that it has closed: when its object is switched off, `onClosePopUp` runs once and
/// is cleared.
class ClosePopUpAction : public Engine::Component {
public:
    std::function<void()> onClosePopUp;

protected:
    void OnDisable() override;

    DESCRIBE(ClosePopUpAction, (), ())
};

}  // namespace Tavimo::Runtime

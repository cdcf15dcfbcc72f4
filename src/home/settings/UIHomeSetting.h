#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "framework/popups/IPopUp.h"
#include "home/screen/UIHome.h"

namespace Tavimo::Runtime {

/// The settings popup of the home screen; its template holds the switches, palettes, ids and support links.
class UIHomeSetting : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UIHomeSetting";

    DESCRIBE(UIHomeSetting, (), ())
};

/// Music on or off; turning it on plays the scene's music again, off stops every track.
class ToggleMusic : public Toggle {
public:
    void SetActive(bool value) override;
    static void PlayMusic();
    static void StopMusic();

protected:
    void OnEnable() override;

    DESCRIBE(ToggleMusic, (Toggle), ())
};

/// Sound effects on or off.
class ToggleSound : public Toggle {
public:
    void SetActive(bool value) override;

protected:
    void OnEnable() override;

    DESCRIBE(ToggleSound, (Toggle), ())
};

/// Haptics on or off.
class ToggleVibration : public Toggle {
public:
    void SetActive(bool value) override;

protected:
    void OnEnable() override;

    DESCRIBE(ToggleVibration, (Toggle), ())
};

/// A yes-or-no question; the callers' templates give its text.
class UIConfirm : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    void SetConfirmedAction(std::function<void()> action) { onConfirmed = std::move(action); }
    void SetCanceledAction(std::function<void()> action) { onCanceled = std::move(action); }
    void ClickYes();
    void ClickNo();

private:
    std::function<void()> onConfirmed;
    std::function<void()> onCanceled;

    DESCRIBE(UIConfirm, (), (ClickYes, ClickNo))
};

}  // namespace Tavimo::Runtime

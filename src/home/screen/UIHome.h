#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "framework/popups/IPopUp.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"

namespace Engine::UI {
class InputField;
class Label;
}  // namespace Engine::UI

namespace Tavimo::Runtime {

/// The home screen: the player's coins and lives, the settings button, the city, the building button and the play
/// button, above the navigation bar.
class UIHome : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<UIHome>, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UIHome";

    /// The badge shows while there are bricks to build with and a city to build.
    void UpdateBuildAlert();
    void OnBuildClick();
    /// Slides the home interface away, then opens the building screen.
    void ShowHomeBuilding();
    /// Opens the settings.
    void OnSettingsClick();

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::Object> btnBuild;
    Engine::Ref<Engine::Object> buildAlert;
    Engine::Ref<Engine::Object> leftBlurMask;
    Engine::Ref<Engine::Object> rightBlurMask;
    Engine::Ref<Engine::UI::InputField> testLevelInput;

    DESCRIBE(UIHome, (),
             (btnBuild, buildAlert, leftBlurMask, rightBlurMask, testLevelInput, OnBuildClick, OnSettingsClick))
};

/// The play button: refuses to start without a life, else hands the scene change to the loading curtain and loads the
/// player's current level once the level scene is up.
class UILevel : public Engine::Component {
public:
    static constexpr const char* LEVEL_SCENE = "InGame";
    /// The curtain stays closed this long in the level scene before the level loads.
    static constexpr float LOAD_HOLD_SECONDS = 3;

    /// Bound to its button. Without a life, and without a stored level to resume, it opens the refill popup.
    virtual void OnClick();
    void OnTestLevelInputSubmit() {}
    /// Waits for the board session, then loads the player's level (which resumes stored progress).
    static Engine::Routine LoadLevel();

private:
    Engine::Ref<Engine::UI::Label> tLevel;

    DESCRIBE(UILevel, (), (tLevel, OnClick, OnTestLevelInputSubmit))
};

/// "LEVEL 1,024" from the player's level.
class UILevelDisplay : public Engine::Component {
public:
    void UpdateLevel();
    /// The level number with thousands separators.
    static std::string Format(int level);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::Label> levelNumber;

    DESCRIBE(UILevelDisplay, (), (levelNumber))
};

/// The content of the navigation bar's collection tab, which stays locked.
class UICollection : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UICollection";

    DESCRIBE(UICollection, (), ())
};

/// On the shop's screen: shown as a tab of the home screen, the shop has no close button and leaves the sky clear; as
/// a popup over another screen it has both its close button and the dimmed backdrop again.
class UIShopControl : public Engine::Component {
public:
    void ShowAsTab(bool tab);

private:
    Engine::Ref<Engine::Object> closeButton;
    Engine::Ref<Engine::Object> backdrop;

    DESCRIBE(UIShopControl, (), (closeButton, backdrop))
};

/// A two-state switch that shows `ActiveObject` while on and `InactiveObject` while off. A tap flips it through the
/// virtual state, so a derived switch sees every change.
class Toggle : public Engine::Component, public Engine::UI::IPointerClick {
public:
    void OnPointerClick(const Engine::UI::PointerData& pointer) override;
    virtual bool Active() const;
    virtual void SetActive(bool value);

private:
    Engine::Ref<Engine::Object> ActiveObject;
    Engine::Ref<Engine::Object> InactiveObject;

    DESCRIBE(Toggle, (), (ActiveObject, InactiveObject))
};

/// Opens the home screen when the home scene starts.
class UIManager : public Engine::Component {
protected:
    void OnStart() override;

    DESCRIBE(UIManager, (), ())
};

}  // namespace Tavimo::Runtime

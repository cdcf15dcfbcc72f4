#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "framework/popups/IPopUp.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"

namespace Engine::UI {
class Label;
}

namespace Tavimo::Runtime {

/// The home screen: the player's coins, the settings button and the play button.
class UIHome : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<UIHome>, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UIHome";

    DESCRIBE(UIHome, (), ())
};

/// The play button: hands the scene change to the loading curtain and loads the player's current level once the
/// level scene is up.
class UILevel : public Engine::Component {
public:
    static constexpr const char* LEVEL_SCENE = "InGame";
    /// The curtain stays closed this long in the level scene before the level loads.
    static constexpr float LOAD_HOLD_SECONDS = 3;

    /// Bound to its button.
    void OnClick();
    /// Waits for the board session, then loads the player's level (which resumes stored progress).
    static Engine::Routine LoadLevel();

private:
    Engine::Ref<Engine::UI::Label> tLevel;

    DESCRIBE(UILevel, (), (tLevel, OnClick))
};

/// "LEVEL 1,024" from the player's level.
class UILevelDisplay : public Engine::Component {
public:
    void UpdateLevel();
    /// The level number with thousands separators.
    static std::string Format(int level);

protected:
    void OnEnable() override { UpdateLevel(); }

private:
    Engine::Ref<Engine::UI::Label> levelNumber;

    DESCRIBE(UILevelDisplay, (), (levelNumber))
};

/// The player's coins, with thousands separators, as the coin pill shows them.
class UICoinDisplay : public Engine::Component {
protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::UI::Label> coinText;

    DESCRIBE(UICoinDisplay, (), (coinText))
};

/// Opens the home screen when the home scene starts.
class UIManager : public Engine::Component {
protected:
    void OnStart() override;

    DESCRIBE(UIManager, (), ())
};

}  // namespace Tavimo::Runtime

#pragma once

#include "board/level/Level.h"
#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// The level designers' and testers' buttons: jump to any level number, or play a level file from disk. They sit on
/// the design screen, which players never reach.
namespace Tavimo::Runtime {

/// Starts the level whose number is typed into its field. The number becomes the player's level; text that is no
/// level number leaves the player's level as it was, which is then the one that starts.
class UILevelDesign : public Engine::Component {
public:
    static constexpr const char* LEVEL_TEXT = "LEVEL";
    static constexpr const char* LEVEL_SCENE = "InGame";

    /// A whole number of 1 or more, blanks around it allowed; anything else is no level number.
    static std::optional<int> ParseLevel(std::string_view text);
    /// In the level scene: stores the typed number as the player's level when it is one, and loads the player's
    /// level.
    static void LoadTypedLevel(std::string_view text);

    /// Bound to its button.
    void OnClick();

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::UI::Label> tLevel;
    Engine::Ref<Engine::UI::InputField> tLevelSelect;

    DESCRIBE(UILevelDesign, (), (tLevel, tLevelSelect, OnClick))
};

/// Plays a level file that the tester picks as a test level: the board of the file, without stored progress. It
/// hides itself when created, so it works only on a screen that shows it again.
class UILoadTestLevel : public Engine::Component {
public:
    static constexpr const char* DIALOG_TITLE = "Test Level";
    static constexpr const char* EXTENSION = "txt";
    static constexpr const char* LEVEL_SCENE = "InGame";
    /// The curtain stays closed this long in the level scene before the level loads.
    static constexpr float LOAD_HOLD_SECONDS = 3;

    /// Reads the file as a level and, when the player may play, opens it in the level scene. False, changing
    /// nothing, when it cannot be read, is no valid level, or the player may not play now.
    static bool LoadFile(const std::filesystem::path& file);
    /// Waits for the board session, then loads `level` as a test level.
    static Engine::Routine LoadInLevelScene(std::shared_ptr<Level> level);

    /// Bound to its button: asks for the file.
    void OnClick();

protected:
    void OnCreate() override;

    DESCRIBE(UILoadTestLevel, (), (OnClick))
};

/// The design screen: shows its test-level button, which hides itself everywhere else.
class LevelDesignScreen : public Engine::Component {
protected:
    void OnStart() override;

private:
    Engine::Ref<Engine::Object> testLevelButton;

    DESCRIBE(LevelDesignScreen, (), (testLevelButton))
};

}  // namespace Tavimo::Runtime

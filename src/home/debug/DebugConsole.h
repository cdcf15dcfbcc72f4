#pragma once

#include "engine/core/Ref.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace Engine::UI {
class InputField;
class Label;
}  // namespace Engine::UI

namespace Tavimo::Runtime::InGameDebug {

/// The in-game log console for testers: a button that unfolds a panel with the latest log lines and one command line.
/// A line typed there runs when the done key ends it (`ConsoleCommands`), and the console logs what it answered.
class DebugConsole : public Engine::Component {
public:
    /// How many of the latest lines the panel shows.
    static constexpr size_t SHOWN_LINES = 18;

    void Toggle();
    /// Bound to the command line's end of editing.
    void Submit();

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Refresh();

    Engine::Ref<Engine::Object> panel;
    Engine::Ref<Engine::UI::Label> logText;
    Engine::Ref<Engine::UI::InputField> commandLine;
    uint64_t shown = 0;

    DESCRIBE(DebugConsole, (), (panel, logText, commandLine, Toggle, Submit))
};

/// Shows the console only on a device whose id is on the remote white list, and logs the id for testers to list.
class DebugConsolePresenter : public Engine::Component {
protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::Object> inGameDebugConsole;

    DESCRIBE(DebugConsolePresenter, (), (inGameDebugConsole))
};

/// The game's own console command: "level N" moves the stored level to N and opens it.
class InGameCustomCommand : public Engine::Component {
public:
    static constexpr const char* NAME = "level";
    static constexpr const char* DESCRIPTION = "Load selected level";

    /// Stores `levelIndex` as the player's level (a lasting jump) and loads it, in place in the level scene.
    static void LoadLevel(int levelIndex);

protected:
    void OnStart() override;

    DESCRIBE(InGameCustomCommand, (), ())
};

void RegisterDebug();

}  // namespace Tavimo::Runtime::InGameDebug

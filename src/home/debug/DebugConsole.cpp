/*
 * Shows the recent log in a panel, runs typed commands and registers the debug components. Submit
 * logs the typed line and any answer; OnUpdate then sees that the log's count has changed and
 * redraws the text. The presenter decides by device ID whether the console object is active, and
 * InGameCustomCommand adds the command that jumps to a level.
 */
#include "home/debug/DebugConsole.h"

#include "board/level/LevelManager.h"
#include "engine/records/Types.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "home/debug/CaptureMode.h"
#include "home/debug/ConsoleCommands.h"
#include "home/screen/UIHome.h"
#include "home/settings/ShowIds.h"
#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "net/data/Database.h"
#include "platform/Log.h"
#include "session/loading/Loading.h"

#include <charconv>

namespace Tavimo::Runtime::InGameDebug {

using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

void DebugConsole::OnEnable() {
    shown = 0;
    Refresh();
}

void DebugConsole::OnUpdate() {
    // Rebuilding the text is skipped while the panel is closed or nothing new has been written.
    if (panel && panel->ActiveSelf() && Platform::Log::Written() != shown) {
        Refresh();
    }
}

void DebugConsole::Refresh() {
    // Taken before the lines are read, so a line written in between still counts as new at the
    // next update.
    shown = Platform::Log::Written();
    if (!logText) {
        return;
    }
    const std::vector<std::string> lines = Platform::Log::Recent();
    std::string text;
    // Starts at the last SHOWN_LINES lines; the size is compared first because an unsigned
    // subtraction below zero would wrap to a huge index.
    for (size_t i = lines.size() > SHOWN_LINES ? lines.size() - SHOWN_LINES : 0; i < lines.size(); ++i) {
        text += lines[i];
        text += '\n';
    }
    logText->SetText(std::move(text));
}

void DebugConsole::Toggle() {
    if (panel) {
        panel->SetActive(!panel->ActiveSelf());
        Refresh();
    }
}

void DebugConsole::Submit() {
    if (!commandLine || !commandLine->WasDone() || commandLine->GetText().empty()) {
        return;
    }
    // Copied before the field is cleared, as the line is still needed for the log and the command.
    const std::string line = commandLine->GetText();
    commandLine->SetText("");
    Platform::Log::Info("> {}", line);
    if (std::string answer = ConsoleCommands::Execute(line); !answer.empty()) {
        Platform::Log::Info("{}", answer);
    }
}

void DebugConsolePresenter::OnEnable() {
    const std::string id = ShowDeviceInfo::GetDeviceUniqueIdentifier();
    if (inGameDebugConsole) {
        inGameDebugConsole->SetActive(VeltraConfig::Instance<::InGameDebugConfig>()->IsShowDebug(id));
    }
    // Logged whether or not the console is shown.
    Platform::Log::Info("Device ID: {}", id);
}

void InGameCustomCommand::OnStart() {
    ConsoleCommands::Add(NAME, DESCRIPTION, "<int>", [](const std::vector<std::string>& arguments) -> std::string {
        int level = 0;
        const std::string& word = arguments.empty() ? std::string() : arguments.front();
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), level);
        // The whole word must be a number: "12" passes, "12x" stops at the x, and a missing
        // argument fails as an empty word.
        if (arguments.size() != 1 || error != std::errc() || end != word.data() + word.size()) {
            return "usage: level <int>";
        }
        LoadLevel(level);
        return {};
    });
}

void InGameCustomCommand::LoadLevel(int levelIndex) {
    // Stored first, so the level is set even when neither a board nor a loading screen exists.
    Database::SetLevel(levelIndex);
    if (LevelManager* board = LevelManager::Instance()) {
        board->LoadLevel(levelIndex);
    } else if (Loading* curtain = Loading::Instance()) {
        // The board is looked up again once the scene has loaded, since there was none before;
        // levelIndex is captured by value because the callback can outlive this call.
        curtain->LoadScene(UILevel::LEVEL_SCENE, [levelIndex] {
            if (LevelManager* board = LevelManager::Instance()) {
                board->LoadLevel(levelIndex);
            }
        });
    }
}

void RegisterDebug() {
    using Engine::Types;
    Types::Component<DebugConsole>("DebugConsole");
    Types::Component<DebugConsolePresenter>("DebugConsolePresenter");
    Types::Component<InGameCustomCommand>("InGameCustomCommand");
    RegisterCaptureMode();
}

}  // namespace Tavimo::Runtime::InGameDebug

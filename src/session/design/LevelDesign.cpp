/*
 * Starts a level in the level scene, either by typed number or from a file picked on disk. Both
 * paths capture or check their input on the current screen, then hand Loading a step to run for
 * the new scene: LoadTypedLevel stores and loads the number, while LoadInLevelScene waits for a
 * LevelManager and gives it the parsed level. Without a Loading instance neither path changes
 * scene.
 */
#include "session/design/LevelDesign.h"

#include "board/level/LevelManager.h"
#include "board/level/SavedLevelValidator.h"
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "framework/audio/IVibration.h"
#include "framework/services/Service.h"
#include "net/data/Database.h"
#include "platform/FileDialog.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "rewards/hearts/IHeartSystem.h"
#include "session/loading/Loading.h"

#include <charconv>

namespace Tavimo::Runtime {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";

}  // namespace

// std::from_chars skips no blanks and stops at the first character that does not fit a number, so
// the text is trimmed first and the end is compared. " 12 " gives 12; "12a", "0", "-3" and a
// number too large for int give no level.
std::optional<int> UILevelDesign::ParseLevel(std::string_view text) {
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
    int level = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (error != std::errc{} || end != text.data() + text.size() || level < 1) {
        return std::nullopt;
    }
    return level;
}

void UILevelDesign::LoadTypedLevel(std::string_view text) {
    if (const std::optional<int> level = ParseLevel(text)) {
        Database::SetLevel(*level);
    } else {
        Platform::Log::Warning("\"{}\" is no level number; level {} starts", text, Database::Level());
    }
    // Reads the level back from Database, so a refused text loads the level already stored there.
    if (LevelManager* manager = LevelManager::Instance()) {
        manager->LoadLevel(Database::Level());
    }
}

void UILevelDesign::OnEnable() {
    if (tLevel) {
        tLevel->SetText(LEVEL_TEXT);
    }
}

void UILevelDesign::OnClick() {
    Brackwell::Runtime::Service<Brackwell::Runtime::IVibration>::Impl().Selection();
    // The field goes with this scene, so its text is read now.
    std::string typed = tLevelSelect ? tLevelSelect->GetText() : std::string();
    if (Loading* loading = Loading::Instance()) {
        loading->LoadScene(LEVEL_SCENE, [typed = std::move(typed)] { LoadTypedLevel(typed); });
    }
}

bool UILoadTestLevel::LoadFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = Platform::Files::ReadText(file);
    if (!text) {
        Platform::Log::Error("the test level {} cannot be read", file.string());
        return false;
    }
    std::shared_ptr<Level> level;
    try {
        level = ReadLevelFile(*text, file.filename().string());
    } catch (const std::exception& error) {
        Platform::Log::Error("the test level is not loaded: {}", error.what());
        return false;
    }
    // Refused only when both are missing: with no life left, a saved level in progress is enough.
    if (!Brackwell::Runtime::Service<HeartSystem::IHeartSystem>::Impl().IsRemainHeart() &&
        !LevelCacheSupervisor::HasSave()) {
        Platform::Log::Warning("the test level {} needs a life or a level in progress", file.string());
        return false;
    }
    Loading* loading = Loading::Instance();
    if (!loading) {
        return false;
    }
    loading->LoadScene(LEVEL_SCENE, LoadInLevelScene(std::move(level)));
    return true;
}

// The level is taken by value, so the routine's frame keeps it alive across both waits.
Engine::Routine UILoadTestLevel::LoadInLevelScene(std::shared_ptr<Level> level) {
    co_await Engine::Until([] { return LevelManager::Instance() != nullptr; });
    co_await Engine::Seconds(LOAD_HOLD_SECONDS);
    // Fetched again because the manager found before the hold may be gone after it.
    if (LevelManager* manager = LevelManager::Instance()) {
        manager->LoadTestLevel(std::move(level));
    }
}

void UILoadTestLevel::OnCreate() {
    GetObject().SetActive(false);
}

void UILoadTestLevel::OnClick() {
    Platform::FileDialog::Open({DIALOG_TITLE, EXTENSION, {}}, [](std::optional<std::filesystem::path> file) {
        if (file) {
            LoadFile(*file);
        }
    });
}

void LevelDesignScreen::OnStart() {
    if (testLevelButton) {
        testLevelButton->SetActive(true);
    }
}

}  // namespace Tavimo::Runtime

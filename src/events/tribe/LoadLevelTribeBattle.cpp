/*
 * Supplies match levels by number, preferring a file the server sent over the level that ships
 * with the game. SaveLevels writes the server's files and raises the loaded flag; Load later reads
 * them back one at a time, and GetLevelCount tells how many levels there are. The read and the
 * write agree on a file's name because both build it with LevelPath.
 */
#include "events/tribe/LoadLevelTribeBattle.h"

#include "engine/assets/Assets.h"
#include "net/content/LevelMessages.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tavimo::Runtime::Event::TribeBattle {

namespace {

/// A level number too large for any match; the count of built-in levels stops there.
constexpr int MOST_BUILT_IN_LEVELS = 1000;

std::shared_ptr<Level> LoadBuiltIn(int index) {
    const std::string key = fmt::format(LoadLevelTribeBattle::BUILT_IN_PATTERN, index);
    const auto path = Engine::Assets::Find(key, Engine::Assets::Kind::Level);
    if (!path) {
        // The shipped level is the last resort, so nothing is left to fall back on and the caller
        // gets the exception.
        throw LevelError(fmt::format("{}: no such match level", key));
    }
    return ReadBuiltInLevelFile(Engine::Assets::ReadText(*path), path->string());
}

}  // namespace

std::filesystem::path LoadLevelTribeBattle::Folder() {
    return Platform::Files::DataFolder() / FOLDER;
}

// Number 3 gives "tribe_levels/Level 3.txt" under the data folder.
std::filesystem::path LoadLevelTribeBattle::LevelPath(int index) {
    return Folder() / fmt::format(FILE_PATTERN, index);
}

std::shared_ptr<Level> LoadLevelTribeBattle::TryLoadServerLevel(int index) {
    const auto path = LevelPath(index);
    if (!Platform::Files::Exists(path)) {
        return nullptr;
    }
    try {
        const auto text = Platform::Files::ReadText(path);
        // The file can go or fail to read after the check above, which counts as having no server
        // level.
        if (!text) {
            return nullptr;
        }
        return ReadLevelFile(*text, path.string());
    } catch (const std::exception& error) {
        Platform::Log::Warning("Match level {} from {} is skipped: {}", index, path.string(), error.what());
        return nullptr;
    }
}

// A damaged server file costs only a warning, but a LevelError from the shipped level passes
// through to the caller.
std::shared_ptr<Level> LoadLevelTribeBattle::Load(int index) {
    if (auto level = TryLoadServerLevel(index)) {
        return level;
    }
    return LoadBuiltIn(index);
}

// Probes from 1 and stops at the first number not found: with levels 1, 2 and 4 the answer is 2.
int LoadLevelTribeBattle::BuiltInLevelCount() {
    int count = 0;
    while (count < MOST_BUILT_IN_LEVELS &&
           Engine::Assets::Find(fmt::format(BUILT_IN_PATTERN, count + 1), Engine::Assets::Kind::Level)) {
        ++count;
    }
    return count;
}

int LoadLevelTribeBattle::GetLevelCount() {
    const auto folder = Folder();
    if (Platform::Files::Exists(folder)) {
        const auto names = Platform::Files::List(folder);
        // Side files and hidden files are no levels: "Level 1.txt", "Level 2.txt" and "Level
        // 1.txt.meta" count as 2.
        const auto count = std::count_if(names.begin(), names.end(), [](const std::string& name) {
            return !name.ends_with(".meta") && !name.starts_with(".");
        });
        // A folder without levels falls through to the shipped ones, without the warning for a
        // missing folder.
        if (count > 0) {
            return static_cast<int>(count);
        }
    } else {
        Platform::Log::Warning("Tribe level server folder does not exist: {}", folder.string());
    }
    const int builtIn = BuiltInLevelCount();
    if (builtIn == 0) {
        Platform::Log::Warning("Tribe level local folder does not exist: {}", BUILT_IN_PATTERN);
    }
    return builtIn;
}

void LoadLevelTribeBattle::SaveLevels(const std::vector<LevelItem>& levels) {
    for (const LevelItem& item : levels) {
        // The try sits inside the loop so that one failed level does not stop those after it.
        try {
            if (!Platform::Files::CreateFolders(Folder())) {
                throw std::runtime_error("the folder cannot be made: " + Folder().string());
            }
            if (!Platform::Files::WriteAtomic(LevelPath(item.level), item.levelData)) {
                throw std::runtime_error("cannot write " + LevelPath(item.level).string());
            }
            Platform::Log::Info("Tribe data saved successfully.");
        } catch (const std::exception& error) {
            Platform::Log::Error("Error saving tribe data: {}", error.what());
        }
    }
    // An empty list also gets here, having made no folder; Load then uses older files or the
    // shipped levels.
    TribeBattleLoadLevelStatus::IsLevelLoaded = true;
}

}  // namespace Tavimo::Runtime::Event::TribeBattle

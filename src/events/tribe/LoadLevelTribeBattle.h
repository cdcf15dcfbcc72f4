#pragma once

#include "board/level/LevelSource.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct LevelItem;

namespace Tavimo::Runtime::Event::TribeBattle {

/// Whether the levels of the match being started are on disk. Cleared when a search starts, set once the server's
/// levels (or the offline match) are there.
class TribeBattleLoadLevelStatus {
public:
    static inline bool IsLevelLoaded = false;
};

/// The levels of a tribe match: the files that the server sent for the match, under "tribe_levels" in the data
/// folder, each falling back to the match level of that number that ships with the game. Files of earlier matches
/// stay and count.
class LoadLevelTribeBattle : public ILevelAsset {
public:
    static constexpr const char* FOLDER = "tribe_levels";
    static constexpr const char* FILE_PATTERN = "Level {}.txt";
    static constexpr const char* BUILT_IN_PATTERN = "tribe level {}";

    /// Throws `LevelError` when neither the file nor a built-in level of that number can be used.
    std::shared_ptr<Level> Load(int index) override;
    /// The level from its file, or null when there is none that reads.
    static std::shared_ptr<Level> TryLoadServerLevel(int index);
    /// The match levels to play through: the server's files when there are any, else the levels that ship. 0 only
    /// when neither has one, and then the match has nothing to load.
    static int GetLevelCount();
    /// How many match levels ship with the game, numbered from 1 without gaps.
    static int BuiltInLevelCount();

    static std::filesystem::path Folder();
    static std::filesystem::path LevelPath(int index);

    /// Writes each level to its file, replacing an earlier one of that number; a level that cannot be written is
    /// logged and skipped. Marks the match levels loaded afterwards, whatever happened.
    static void SaveLevels(const std::vector<LevelItem>& levels);
};

}  // namespace Tavimo::Runtime::Event::TribeBattle

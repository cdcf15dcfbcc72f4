#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Where the level files that the server sends are kept, for the messages that write them and the level sources
/// that read them. One text file per level, named "Level 7.txt" for level 7, holding the level's JSON.
namespace LevelFiles {

inline constexpr std::string_view SERVER_LEVELS = "server_levels";
inline constexpr std::string_view AB_LEVELS = "ab_levels";

/// "Level " + the number + ".txt".
std::string FileName(int level);
/// The folder of the normal server levels in the data folder.
std::filesystem::path ServerFolder();
/// The folder of one A/B variant's levels. None unless `variant` is one plain folder name: the name comes from the
/// server or from remote configuration, and "..", "" or "a/b" would reach outside the A/B folder.
std::optional<std::filesystem::path> AbFolder(std::string_view variant);

}  // namespace LevelFiles

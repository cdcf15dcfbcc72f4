/*
 * Builds the level paths from the platform's data folder; an A/B variant's name is checked before
 * it joins a path, so callers must handle an empty result.
 */
#include "net/content/LevelFiles.h"

#include "platform/Files.h"

#include <fmt/format.h>

namespace LevelFiles {

std::string FileName(int level) {
    return fmt::format("Level {}.txt", level);
}

std::filesystem::path ServerFolder() {
    return Platform::Files::DataFolder() / SERVER_LEVELS;
}

std::optional<std::filesystem::path> AbFolder(std::string_view variant) {
    if (!Platform::Files::IsPlainName(variant)) {
        return std::nullopt;
    }
    return Platform::Files::DataFolder() / AB_LEVELS / std::filesystem::path(std::string(variant));
}

}  // namespace LevelFiles

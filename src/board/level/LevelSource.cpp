/*
 * Turns a level number into a level record, trying sources from the most specific to the most
 * general. The server cache's loader looks at an A/B file, then a general server file, and hands
 * over to the built-in assets when neither yields a level. A bad file on disk ends in null and the
 * next source, while a missing built-in asset ends in an exception.
 */
#include "board/level/LevelSource.h"

#include "engine/assets/Assets.h"
#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "net/content/LevelMessages.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <algorithm>

namespace Tavimo::Runtime {

namespace {

using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

}  // namespace

// Only the upper end is capped: with a `MaxLevel` of 200, 250 loads level 200. `LoadBuiltIn` has
// no cap, so there a number without an asset throws.
std::shared_ptr<Level> LoadLevelAssetFromAddressable::Load(int index) {
    return LoadBuiltIn(std::min(index, VeltraConfig::Instance<LevelConfig>()->MaxLevel));
}

std::shared_ptr<Level> LoadLevelAssetFromAddressable::LoadRecording() {
    return LoadAsset(RECORDING_ASSET);
}

std::shared_ptr<Level> LoadLevelAssetFromAddressable::LoadBuiltIn(int index) {
    return LoadAsset(fmt::format(ASSET_PATTERN, index));
}

std::shared_ptr<Level> LoadLevelAssetFromAddressable::LoadAsset(const std::string& key) {
    const auto path = Engine::Assets::Find(key, Engine::Assets::Kind::Level);
    if (!path) {
        throw LevelError(fmt::format("{}: no such built-in level", key));
    }
    return ReadBuiltInLevelFile(Engine::Assets::ReadText(*path), path->string());
}

// The variant becomes a folder in the path, so it is checked before any path is built from it.
std::optional<std::filesystem::path> LoadLevelFromServerCache::AbLevelPath(const std::string& variant, int index) {
    if (!Platform::Files::IsPlainName(variant)) {
        return std::nullopt;
    }
    return Platform::Files::DataFolder() / AB_FOLDER / variant / fmt::format(FILE_PATTERN, index);
}

std::filesystem::path LoadLevelFromServerCache::ServerLevelPath(int index) {
    return Platform::Files::DataFolder() / SERVER_FOLDER / fmt::format(FILE_PATTERN, index);
}

// A file that does not exist is the normal case and gives null silently; only one that exists but
// fails is reported.
std::shared_ptr<Level> LoadLevelFromServerCache::TryFile(const std::filesystem::path& path, int index) const {
    if (!Platform::Files::Exists(path)) {
        return nullptr;
    }
    try {
        const auto text = Platform::Files::ReadText(path);
        if (!text) {
            throw LevelError(fmt::format("{}: cannot be read", path.string()));
        }
        return ReadLevelFile(*text, path.string());
    } catch (const std::exception& error) {
        // If both the A/B and the server file of a level are bad, this runs twice for one `Load`,
        // and `OnLevelError` is raised twice with the same number.
        Platform::Log::Error("Level {} from {} is skipped: {}", index, path.string(), error.what());
        CsLevelError(index).Send();
        OnLevelError(index);
        return nullptr;
    }
}

std::shared_ptr<Level> LoadLevelFromServerCache::Load(int index) {
    const std::string variant = VeltraConfig::Instance<LevelConfig>()->AB_LEVELS_VALUE;
    if (const auto abPath = AbLevelPath(variant, index)) {
        if (auto level = TryFile(*abPath, index)) {
            return level;
        }
    } else {
        Platform::Log::Warning("The A/B level variant \"{}\" is not a folder name; its levels are not read", variant);
    }
    if (auto level = TryFile(ServerLevelPath(index), index)) {
        return level;
    }
    return loadLevelFromAddressable.Load(index);
}

}  // namespace Tavimo::Runtime

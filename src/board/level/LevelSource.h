#pragma once

#include "board/level/Level.h"
#include "engine/signals/Notice.h"
#include "framework/services/MonoService.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Tavimo::Runtime {

class LoadLevelAssetFromAddressable;

/// Where the level record of a level number comes from.
class ILevelAsset {
public:
    using DefaultService = LoadLevelAssetFromAddressable;

    virtual ~ILevelAsset() = default;
    /// Throws `LevelError` when no source has a usable level of that number.
    virtual std::shared_ptr<Level> Load(int index) = 0;
};

/// The levels built into the game, as level-file assets "level N"; numbers past the last one give the last one.
class LoadLevelAssetFromAddressable : public ILevelAsset {
public:
    static constexpr const char* ASSET_PATTERN = "level {}";
    static constexpr const char* RECORDING_ASSET = "level record objective";

    std::shared_ptr<Level> Load(int index) override;
    /// The built-in level of exactly that number.
    static std::shared_ptr<Level> LoadBuiltIn(int index);
    /// The level that showcase recordings play, whatever the number.
    static std::shared_ptr<Level> LoadRecording();

private:
    static std::shared_ptr<Level> LoadAsset(const std::string& key);
};

/// The built-in levels without the upper limit, for test scenes.
class LoadLevelAssetForTesting : public MonoService<ILevelAsset>, public ILevelAsset {
public:
    std::shared_ptr<Level> Load(int index) override { return LoadLevelAssetFromAddressable::LoadBuiltIn(index); }

    DESCRIBE(LoadLevelAssetForTesting, (), ())
};

/// The recording level for every number, for the scene that records the game's showcase.
class LoadLevelForRecording : public MonoService<ILevelAsset>, public ILevelAsset {
public:
    std::shared_ptr<Level> Load(int) override { return LoadLevelAssetFromAddressable::LoadRecording(); }

    DESCRIBE(LoadLevelForRecording, (), ())
};

/// The live source: a level file that the server wrote for the player's A/B variant, else the general server file,
/// else the built-in level. A file that cannot be read or fails the load checks is reported and skipped.
class LoadLevelFromServerCache : public MonoService<ILevelAsset>, public ILevelAsset {
public:
    static constexpr const char* FILE_PATTERN = "Level {}.txt";
    static constexpr const char* AB_FOLDER = "ab_levels";
    static constexpr const char* SERVER_FOLDER = "server_levels";

    std::shared_ptr<Level> Load(int index) override;

    /// The A/B file of a level, or none when the variant is not a plain folder name.
    static std::optional<std::filesystem::path> AbLevelPath(const std::string& variant, int index);
    static std::filesystem::path ServerLevelPath(int index);

    /// Raised with the level number for every level file that could not be used; the server session reports it.
    static inline Engine::Notice<int> OnLevelError;

private:
    std::shared_ptr<Level> TryFile(const std::filesystem::path& path, int index) const;

    LoadLevelAssetFromAddressable loadLevelFromAddressable;

    DESCRIBE(LoadLevelFromServerCache, (), ())
};

}  // namespace Tavimo::Runtime

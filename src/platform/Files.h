#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's two folders and the file operations it needs. The data folder holds what the game writes (set once at
/// start, before other threads read it); the assets folder holds what it ships. A relative path given to any of these
/// functions is taken inside the data folder. Failures are logged and returned, never thrown.
namespace Platform::Files {

/// Creates the folder when it is missing. By default it is $XDG_DATA_HOME/tavimo, or ~/.local/share/tavimo.
void SetDataFolder(const std::filesystem::path& folder);
std::filesystem::path DataFolder();

/// Claims the data folder for this process until it ends, however it ends, through a lock on the file `LOCK_NAME`
/// inside it. False when another process holds it. A folder where the lock file can be neither made nor opened (one
/// that is read-only from the start) counts as claimed: nothing can be written there to fight over.
inline constexpr std::string_view LOCK_NAME = "tavimo.lock";
bool ClaimDataFolder();

/// By default the `assets` folder beside the executable.
void SetAssetsFolder(const std::filesystem::path& folder);
std::filesystem::path AssetsFolder();

std::optional<std::string> ReadText(const std::filesystem::path& file);
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& file);

/// Replaces the file as a whole: readers see the old contents or the new, never a mix, even after a crash or a power
/// cut. The contents go to a temporary file in the same folder, which is synced and renamed over the old one. On
/// failure the old file stays as it was.
bool WriteAtomic(const std::filesystem::path& file, std::string_view contents);

/// Creates the folder and those above it. True when it exists afterwards.
bool CreateFolders(const std::filesystem::path& folder);
/// The names of the entries in the folder, sorted; empty when it cannot be read.
std::vector<std::string> List(const std::filesystem::path& folder);
bool Exists(const std::filesystem::path& path);
/// Removes a file (not a folder). True when it existed and is gone.
bool Remove(const std::filesystem::path& file);
/// Removes a folder and all it holds, but only one that lies inside the data folder: a path with "..", one outside,
/// the data folder itself and one that reaches outside through a symbolic link are refused. Links inside the folder
/// are removed, not followed.
bool RemoveFolder(const std::filesystem::path& folder);

/// Whether `name` is a single path segment, safe to join to a folder: not empty, no separator, not "." or "..".
bool IsPlainName(std::string_view name);

}  // namespace Platform::Files

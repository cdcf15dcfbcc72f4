#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's files under `assets/` and the build's `generated/` folder (rasterised art, synthesised sounds). An
/// asset is found by the last segment of its key, ignoring blanks, case and extension, so "Assets/UI/Pop Up
/// Notice.prefab" finds `assets/ui/pop-up-notice.json`: both normalise to "popupnotice".
namespace Engine::Assets {

/// Templates are `*.json`. Other JSON content is data, never taken for a template: `*.data.json` (material
/// libraries, tables; "pieces.data.json" is found as "pieces") and `*.slice.json` (the nine-slice borders beside a
/// picture; "button-green.slice.json" is found as "button-green.slice").
enum class Kind { Template, Data, Image, Sound, Level, Font, Other };

/// Indexes the given folders, earlier ones first. Two files of one kind with the same normalised name are an error
/// that names both.
void Index(const std::vector<std::filesystem::path>& folders);
/// The asset folders beside the executable: `assets`, then `generated`.
std::vector<std::filesystem::path> DefaultFolders();

/// "Assets/UI/Pop Up Notice.prefab" → "popupnotice". Blanks, dashes and underscores are dropped, and so are the
/// extension and a ".data" before it.
std::string Normalise(std::string_view key);

std::optional<std::filesystem::path> Find(std::string_view key, Kind kind);
/// As `Find`, but a missing asset throws an error that names the key.
std::filesystem::path Require(std::string_view key, Kind kind);
/// Every indexed asset of a kind, for tools and the test that instantiates every template.
std::vector<std::filesystem::path> All(Kind kind);

std::string ReadText(const std::filesystem::path& path);

}  // namespace Engine::Assets

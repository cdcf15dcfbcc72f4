/*
 * Keeps one map from kind and normalised name to path, which Index fills by walking folders and
 * which Find, Require and All read. Names go through Normalise both when stored and when looked
 * up, so a key with folders, capitals or another extension still meets its file. Index has to run
 * before the lookups, since an unfilled map finds nothing.
 */
#include "engine/assets/Assets.h"

#include <fmt/format.h>
#include <fmt/std.h>

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Engine::Assets {
namespace {

// The kind is part of the key, so a picture and a sound may share a name.
std::map<std::pair<Kind, std::string>, std::filesystem::path>& TheIndex() {
    static std::map<std::pair<Kind, std::string>, std::filesystem::path> index;
    return index;
}

Kind KindOf(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
    if (extension == ".json") {
        // For "pieces.data.json" the stem is "pieces.data", whose own extension ".data" marks the
        // file as data.
        const auto inner = path.stem().extension();
        return inner == ".data" || inner == ".slice" ? Kind::Data : Kind::Template;
    }
    if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") {
        return Kind::Image;
    }
    if (extension == ".wav" || extension == ".ogg") {
        return Kind::Sound;
    }
    if (extension == ".level" || extension == ".txt") {
        return Kind::Level;
    }
    if (extension == ".ttf" || extension == ".otf" || extension == ".ttc") {
        return Kind::Font;
    }
    return Kind::Other;
}

}  // namespace

std::string Normalise(std::string_view key) {
    const size_t slash = key.find_last_of("/\\");
    std::string_view last = slash == std::string_view::npos ? key : key.substr(slash + 1);
    const size_t dot = last.find_last_of('.');
    // A dot in first place belongs to the name, so ".hidden" is not cut down to nothing.
    if (dot != std::string_view::npos && dot > 0) {
        last = last.substr(0, dot);
    }
    // Must follow the cut above: "pieces.data.json" first becomes "pieces.data" and only then
    // "pieces".
    if (last.ends_with(".data")) {
        last.remove_suffix(std::string_view(".data").size());
    }
    std::string normal;
    for (const char c : last) {
        if (c != ' ' && c != '-' && c != '_' && c != '\t') {
            normal += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return normal;
}

void Index(const std::vector<std::filesystem::path>& folders) {
    auto& index = TheIndex();
    // A second call replaces the index instead of adding to it.
    index.clear();
    for (const auto& folder : folders) {
        // A folder that does not exist is passed over without an error.
        if (!std::filesystem::is_directory(folder)) {
            continue;
        }
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 folder, std::filesystem::directory_options::follow_directory_symlink)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
        // Directory iteration has no fixed order; sorting makes a clash name the same file first
        // on each run.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            const Kind kind = KindOf(file);
            if (kind == Kind::Other) {
                continue;
            }
            // On a clash try_emplace leaves the earlier entry alone, so `at` still gives the first
            // file for the message.
            const auto [at, added] = index.try_emplace({kind, Normalise(file.filename().string())}, file);
            if (!added) {
                throw std::runtime_error(fmt::format("two assets share the name \"{}\": {} and {}",
                                                     Normalise(file.filename().string()), at->second, file));
            }
        }
    }
}

std::vector<std::filesystem::path> DefaultFolders() {
    std::error_code error;
    // On Linux this link leads to the running executable. If it cannot be read, the error code is
    // set instead of an exception and the working directory serves.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto beside = error ? std::filesystem::current_path() : executable.parent_path();
    return {beside / "assets", beside / "generated"};
}

std::optional<std::filesystem::path> Find(std::string_view key, Kind kind) {
    const auto& index = TheIndex();
    const auto found = index.find({kind, Normalise(key)});
    if (found == index.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::filesystem::path Require(std::string_view key, Kind kind) {
    if (auto found = Find(key, kind)) {
        return *found;
    }
    throw std::runtime_error(fmt::format("there is no asset \"{}\"", key));
}

std::vector<std::filesystem::path> All(Kind kind) {
    std::vector<std::filesystem::path> all;
    // The map sorts by kind and then by normalised name, so the paths come out in name order, not
    // in path order.
    for (const auto& [key, path] : TheIndex()) {
        if (key.first == kind) {
            all.push_back(path);
        }
    }
    return all;
}

std::string ReadText(const std::filesystem::path& path) {
    // Binary mode keeps line endings as they are in the file.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error(fmt::format("cannot read {}", path));
    }
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace Engine::Assets

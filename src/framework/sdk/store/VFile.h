#pragma once

#include "framework/sdk/store/JsonUtil.h"

#include <concepts>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Veltra::VeltraCore::Scripts::Utils {

/// One text file in the "data" folder of the persistent data folder. The name may hold sub-folders and may leave out
/// the ending ".txt", so "settings" and "settings.txt" are the same file. Saving replaces the file as a whole, so a
/// reader never finds half of it; failures are logged and returned.
class VFile {
public:
    static constexpr std::string_view FOLDER = "data";
    static constexpr std::string_view ENDING = ".txt";

    explicit VFile(std::string fileName) : fileName(std::move(fileName)) {}

    /// The game's data folder, read once (by `OnStart`, or else on first use) and kept for the run.
    static std::filesystem::path PersistentDataPath();
    /// Runs before the splash screen.
    static void OnStart();

    /// Creates the folder that holds the file when it is missing.
    std::filesystem::path GetFilePath() const;

    bool Save(std::string_view data) const;
    template <class T>
        requires(!std::convertible_to<const T&, std::string_view>)
    bool Save(const T& data) const {
        return Save(JsonUtil::ToJson(data));
    }
    bool Append(std::string_view data) const;
    template <class T>
        requires(!std::convertible_to<const T&, std::string_view>)
    bool Append(const T& data) const {
        return Append(JsonUtil::ToJson(data));
    }

    /// Empty when the file is missing or cannot be read.
    std::optional<std::string> Load() const;
    /// A default T also when the text does not fit T.
    template <class T>
    T Load() const {
        std::optional<std::string> text = Load();
        if (!text) {
            return T{};
        }
        try {
            return JsonUtil::FromJson<T>(*text);
        } catch (const std::exception&) {
            return T{};
        }
    }

    /// Removing a missing file is no failure; any other failure throws std::filesystem::filesystem_error.
    void Delete() const;

private:
    std::string fileName;
};

}  // namespace Veltra::VeltraCore::Scripts::Utils

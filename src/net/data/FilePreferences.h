#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {
class Preferences;
}

namespace Veltra::Mosswork::UserData::Data {

/// The device store of the player record: texts under keys, in a file of the data folder that only its owner may
/// read, since it holds the login token. A text set under a key is read back in this run and in later ones. Any
/// thread may use it; each set is on the disk once it returns.
class FilePreferences {
public:
    static constexpr const char* FILE_NAME = "userdata.db";

    /// Opens or creates the store in the data folder. Throws std::runtime_error when it cannot.
    FilePreferences();
    explicit FilePreferences(const std::filesystem::path& file);
    ~FilePreferences();
    FilePreferences(const FilePreferences&) = delete;
    FilePreferences& operator=(const FilePreferences&) = delete;

    bool HasKey(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// False, having logged why, when the text could not be stored.
    bool SetString(std::string_view key, std::string_view text);

    const std::filesystem::path& File() const { return file; }

    /// Writes `text` to a new file that only its owner may read, for the records kept aside. False when it cannot.
    static bool WriteOwnerOnly(const std::filesystem::path& file, std::string_view text);

private:
    std::filesystem::path file;
    std::unique_ptr<Platform::Preferences> store;
};

}  // namespace Veltra::Mosswork::UserData::Data

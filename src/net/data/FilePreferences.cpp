#include "net/data/FilePreferences.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

#include <cerrno>
#include <fstream>
#include <stdexcept>

namespace Veltra::Mosswork::UserData::Data {
namespace {

constexpr auto OWNER_ONLY = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

/// Makes the file, empty, when it is missing, and closes it to everyone but its owner before anything is written.
/// The store's journal files take the permissions of the file they belong to. On a folder that takes no writes the
/// file stays as it is: nothing new goes into it there, and the store keeps its values in memory.
void CloseToOthers(const std::filesystem::path& file) {
    const auto refused = [](int reason) {
        return reason == EROFS || reason == ENOSPC || reason == EDQUOT || reason == EFBIG;
    };
    if (!std::filesystem::exists(file)) {
        std::ofstream created(file, std::ios::app);
        if (!created) {
            if (refused(errno)) {
                return;
            }
            throw std::runtime_error("Cannot create the player store " + file.string());
        }
    }
    std::error_code error;
    if ((std::filesystem::status(file, error).permissions() & std::filesystem::perms::mask) == OWNER_ONLY) {
        return;
    }
    std::filesystem::permissions(file, OWNER_ONLY, std::filesystem::perm_options::replace, error);
    if (error && refused(error.value())) {
        Platform::Log::Warning("Cannot close the player store {} to others on a data folder that takes no writes: {}",
                               file.string(), error.message());
    } else if (error) {
        throw std::runtime_error("Cannot close the player store " + file.string() + " to others: " + error.message());
    }
}

}  // namespace

FilePreferences::FilePreferences() : FilePreferences(Platform::Files::DataFolder() / FILE_NAME) {}

FilePreferences::FilePreferences(const std::filesystem::path& file) : file(file) {
    CloseToOthers(file);
    store = std::make_unique<Platform::Preferences>(file);
}

FilePreferences::~FilePreferences() = default;

bool FilePreferences::WriteOwnerOnly(const std::filesystem::path& file, std::string_view text) {
    try {
        CloseToOthers(file);
    } catch (const std::runtime_error&) {
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    return static_cast<bool>(out);
}

bool FilePreferences::HasKey(std::string_view key) const {
    return store->HasKey(key);
}

std::string FilePreferences::GetString(std::string_view key, std::string_view fallback) const {
    return store->GetString(key, fallback);
}

bool FilePreferences::SetString(std::string_view key, std::string_view text) {
    return store->SetString(key, text);
}

}  // namespace Veltra::Mosswork::UserData::Data

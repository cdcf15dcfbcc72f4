/*
 * Compares the running app version with the stored one, brings the stored level state in line and
 * then tells the server what the device holds. Two routines wait on their own, so the normal check
 * is not held up by the SDK start that the A/B check needs. The VERSION_OF_LEVEL preference is
 * shared with the level messages, which set it after writing a set; an app update puts it back to
 * the built-in version and clears the server files along with it.
 */
#include "net/content/CheckVersionLevel.h"

#include "net/BuildConstant.h"
#include "net/config/GameConfigs.h"
#include "net/content/LevelFiles.h"
#include "net/content/LevelMessages.h"
#include "net/data/UserDataManager.h"
#include "net/sdk/VeltraMain.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

#include <charconv>

namespace {

using Veltra::Mosswork::UserData::Data::UserDataManager;
using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

constexpr size_t MIN_VERSION_PARTS = 2;
constexpr size_t MAX_VERSION_PARTS = 4;

bool LoggedIn() {
    // The null test comes first, so the routines can poll this before the manager exists.
    return !UserDataManager::IsNull() && UserDataManager::Instance().LoginSuccess();
}

}  // namespace

void CheckVersionLevel::OnStart() {
    StartRoutine(IECheckVersion());
    StartRoutine(IECheckAbTestLevel());
}

Engine::Routine CheckVersionLevel::IECheckVersion() {
    // CheckVersion may write the level versions into the player record and save it, so the login
    // has to be finished first.
    co_await Engine::Until(LoggedIn);
    CheckVersion();
}

Engine::Routine CheckVersionLevel::IECheckAbTestLevel() {
    co_await Engine::Until([] { return LoggedIn() && Veltra::VeltraCore::Scripts::Inits::VeltraMain::InitComplete(); });
    CheckAbLevel();
}

std::optional<std::vector<int>> CheckVersionLevel::ParseVersion(std::string_view text) {
    std::vector<int> parts;
    while (true) {
        const size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The number must fill the whole part: "3b" stops early, while "+3", an empty part as in
        // "1..2" and a number too large for an int all fail. A minus sign does parse, hence the
        // test for a negative value.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0) {
            return std::nullopt;
        }
        parts.push_back(value);
        if (dot == std::string_view::npos) {
            break;
        }
        text.remove_prefix(dot + 1);
    }
    if (parts.size() < MIN_VERSION_PARTS || parts.size() > MAX_VERSION_PARTS) {
        return std::nullopt;
    }
    return parts;
}

bool CheckVersionLevel::IsNewer(const std::vector<int>& version, const std::vector<int>& than) {
    for (size_t i = 0; i < std::max(version.size(), than.size()); ++i) {
        // A missing part counts as -1, which no parsed part can be. For 1.2 and 1.2.0 the first
        // two parts are equal, then -1 meets 0, so 1.2.0 is the newer.
        const int mine = i < version.size() ? version[i] : -1;
        const int theirs = i < than.size() ? than[i] : -1;
        if (mine != theirs) {
            // The first difference decides, compared as numbers: 1.10 is newer than 1.9 because 10
            // is above 9.
            return mine > theirs;
        }
    }
    return false;
}

void CheckVersionLevel::CheckVersion() {
    const std::string appVersion = std::string(BuildConstant::APP_VERSION);
    const std::optional<std::vector<int>> current = ParseVersion(appVersion);
    if (!current) {
        Platform::Log::Error("The app version \"{}\" is not a version number; levels are not checked", appVersion);
        return;
    }
    Platform::Preferences& preferences = Platform::Preferences::Shared();
    if (preferences.HasKey(LAST_VERSION)) {
        const std::optional<std::vector<int>> last = ParseVersion(preferences.GetString(LAST_VERSION));
        if (!last) {
            Platform::Log::Error("The stored app version is not a version number; levels are not checked");
            return;
        }
        if (IsNewer(*current, *last)) {
            Reset(appVersion);
            ClearLevelData();
        } else if (preferences.GetInt(VERSION_OF_LEVEL) < versionOfLevel) {
            // Without an update the stored version is only ever raised: with 5 built in, a stored
            // 3 becomes 5, while a stored 7 from a server set stays. The level files are kept.
            preferences.SetInt(VERSION_OF_LEVEL, versionOfLevel);
        }
    } else {
        // With no stored version there is nothing to compare, so the versions are written and no
        // file is deleted.
        Reset(appVersion);
    }
    CsCheckLevel check;
    // Read after the branches above, so that the server gets the version they have just stored.
    check.last_version = static_cast<int>(preferences.GetInt(VERSION_OF_LEVEL));
    check.original_version = versionOfLevel;
    check.app_version = appVersion;
    check.max_level_of_client = VeltraConfig::Instance<LevelConfig>()->MaxLevel;
    check.max_level_get_from_server = GetMaxLevelsFromServer();
    check.Send();
}

void CheckVersionLevel::Reset(const std::string& appVersion) {
    Platform::Preferences& preferences = Platform::Preferences::Shared();
    preferences.SetString(LAST_VERSION, appVersion);
    preferences.SetInt(VERSION_OF_LEVEL, versionOfLevel);
    UserDataManager& manager = UserDataManager::Instance();
    // Both versions are set in the record before the save, so that one save carries them.
    manager.SetOriginalVersionOfLevel(versionOfLevel);
    manager.SetLastVersionOfLevel(versionOfLevel);
    manager.SaveDataToLocalLocalAndServer(true);
}

void CheckVersionLevel::CheckAbLevel() {
    CSCheckABLevel check;
    // SCUpdateABLevels stores this hash only after a complete write, so after a failed one the
    // server is still told the earlier hash.
    check.md5_text_levels = Platform::Preferences::Shared().GetString(MD5_TEXT_LEVELS);
    check.ab_levels_value = VeltraConfig::Instance<LevelConfig>()->AB_LEVELS_VALUE;
    check.app_version = std::string(BuildConstant::APP_VERSION);
    check.Send();
}

void CheckVersionLevel::ClearLevelData() {
    const std::filesystem::path folder = LevelFiles::ServerFolder();
    if (!Platform::Files::Exists(folder)) {
        Platform::Log::Warning("Folder does not exist.");
        return;
    }
    for (const std::string& name : Platform::Files::List(folder)) {
        const std::filesystem::path file = folder / name;
        // A file that cannot be removed is logged and the loop goes on, so it does not keep the
        // others from being deleted.
        if (Platform::Files::Remove(file)) {
            Platform::Log::Info("File deleted: {}", file.string());
        } else {
            Platform::Log::Error("Error deleting files: {} could not be removed", file.string());
        }
    }
    Platform::Log::Info("All files deleted in folder: {}", folder.string());
}

int CheckVersionLevel::GetMaxLevelsFromServer() {
    // This is a count of entries and not the highest level number: files for levels 3 and 9 alone
    // give 2.
    return CountItemInFolder(LevelFiles::ServerFolder());
}

int CheckVersionLevel::CountItemInFolder(const std::filesystem::path& path) {
    if (!Platform::Files::Exists(path)) {
        Platform::Log::Warning("Folder does not exist.");
        return 0;
    }
    return static_cast<int>(Platform::Files::List(path).size());
}

#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "net/BuildConstant.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// After the login, tells the server which level sets the device has, so that it sends what is missing. An app
/// update deletes the server's level files, so that the new build's own levels apply until the server sends again;
/// A/B level files survive updates.
class CheckVersionLevel : public Engine::Component {
public:
    /// The level-set version built into this app.
    static constexpr int versionOfLevel = BuildConstant::versionOfLevel;
    /// Preference keys: the app version at the last check, the version of the server level files on the device,
    /// and the server's hash of the last A/B level set received.
    static constexpr const char* LAST_VERSION = "LAST_VERSION";
    static constexpr const char* VERSION_OF_LEVEL = "VERSION_OF_LEVEL";
    static constexpr const char* MD5_TEXT_LEVELS = "MD5_TEXT_LEVELS";

    /// Sends the normal set's check once the player is logged in, and the A/B check once the SDK has started too.
    void OnStart() override;

    /// Ends without a request when the app version is not a dotted version number.
    static void CheckVersion();
    static void CheckAbLevel();
    /// Deletes every file of the server level folder; the folder stays, and so do the A/B folders.
    static void ClearLevelData();
    static int GetMaxLevelsFromServer();
    /// The number of entries in the folder; 0 when it does not exist.
    static int CountItemInFolder(const std::filesystem::path& path);
    /// The parts of "1.2.3": two to four numbers; none for anything else.
    static std::optional<std::vector<int>> ParseVersion(std::string_view text);
    /// Part by part; a missing part is below any number, as 1.2 is below 1.2.0.
    static bool IsNewer(const std::vector<int>& version, const std::vector<int>& than);

private:
    Engine::Routine IECheckVersion();
    Engine::Routine IECheckAbTestLevel();
    /// The first run's and an update's: the stored versions and the player record's become the built-in ones.
    static void Reset(const std::string& appVersion);

    DESCRIBE(CheckVersionLevel, (), ())
};

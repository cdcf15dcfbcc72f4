/*
 * Writes the levels that arrive from the server to files and then records which set the device
 * holds. The files come first and the version or hash last, so a set written only in part keeps
 * its old mark, which CheckVersionLevel reports at its next check. The normal and the A/B sets
 * share WriteLevels but have separate folders and marks.
 */
#include "net/content/LevelMessages.h"

#include "net/content/CheckVersionLevel.h"
#include "net/content/LevelFiles.h"
#include "net/data/UserDataManager.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace {

using Veltra::Mosswork::UserData::Data::UserDataManager;

/// Writes each level to its file in `folder`, all of them even when one fails. True when every one was written.
bool WriteLevels(const std::filesystem::path& folder, const std::vector<LevelItem>& levels, bool logEach) {
    bool allWritten = true;
    for (const LevelItem& item : levels) {
        const std::filesystem::path file = folder / LevelFiles::FileName(item.level);
        // The folder is made inside the loop, so an empty list creates nothing and counts as
        // written. When the folder cannot be made, no write is tried.
        if (Platform::Files::CreateFolders(folder) && Platform::Files::WriteAtomic(file, item.levelData)) {
            if (logEach) {
                Platform::Log::Info("Data saved successfully.");
            }
        } else {
            Platform::Log::Error("Error saving data: {} could not be written", file.string());
            allWritten = false;
        }
    }
    return allWritten;
}

}  // namespace

CsLevelError::CsLevelError(int level)
    : last_version(static_cast<int>(Platform::Preferences::Shared().GetInt(CheckVersionLevel::VERSION_OF_LEVEL))),
      level(level) {}

void ScUpdateLevels::OnData() {
    if (!levels_data) {
        return;
    }
    Platform::Preferences& preferences = Platform::Preferences::Shared();
    // An equal version passes, so a further message of the same set still adds its files: with 5
    // stored, 5 is written and 4 is ignored.
    if (last_version < preferences.GetInt(CheckVersionLevel::VERSION_OF_LEVEL)) {
        return;
    }
    if (!WriteLevels(LevelFiles::ServerFolder(), *levels_data, false)) {
        Platform::Log::Warning("Level set {} is not complete on the device; its version is not taken", last_version);
        return;
    }
    preferences.SetInt(CheckVersionLevel::VERSION_OF_LEVEL, last_version);
    UserDataManager::Instance().SetLastVersionOfLevel(last_version);
}

void SCUpdateABLevels::OnData() {
    const std::optional<std::filesystem::path> folder = LevelFiles::AbFolder(ab_levels_value);
    if (!folder) {
        Platform::Log::Warning("A/B levels ignored: \"{}\" is not a plain folder name", ab_levels_value);
        return;
    }
    bool complete = true;
    // The delete takes the whole folder, so it must come before the writes, which make the folder
    // again. A folder that does not exist is no failure.
    if (delete_all_old_txts) {
        if (!Platform::Files::Exists(*folder)) {
            Platform::Log::Warning("Folder does not exist.");
        } else if (Platform::Files::RemoveFolder(*folder)) {
            Platform::Log::Info("Deleted folder: {}", folder->string());
        } else {
            Platform::Log::Error("Error deleting files: {} could not be removed", folder->string());
            complete = false;
        }
    }
    if (levels_data && !levels_data->empty()) {
        // WriteLevels stands on the left of `&&` so that it runs even after a failed delete; the
        // other way round, the levels would be skipped.
        complete = WriteLevels(*folder, *levels_data, true) && complete;
    }
    if (!complete) {
        Platform::Log::Warning("A/B level set {} is not complete on the device; its hash is not taken",
                               ab_levels_value);
        return;
    }
    // A message without levels gets here too, so a delete alone can store a new hash.
    Platform::Preferences::Shared().SetString(CheckVersionLevel::MD5_TEXT_LEVELS, md5_text_levels);
}

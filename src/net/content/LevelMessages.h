#pragma once

#include "net/messages/CSMessageWaitLoginSuccess.h"
#include "net/messages/VMessage.h"

#include <optional>
#include <string>
#include <vector>

/// The messages that keep the server's level files on the device. The client says which level set it has after each
/// login; the server answers with the levels it lacks. Every request waits for the login.

/// One level as the server sends it: its number and its definition, written to its file as it stands.
struct LevelItem {
    int level = 0;
    std::string levelData;

    DESCRIBE(LevelItem, (), (level, levelData))
};

/// The normal level set the client has: its version, the built-in one, and how many server files it holds.
class CsCheckLevel : public Net::Message<CsCheckLevel, Net::CSMessageWaitLoginSuccess, "cs_check_levels"> {
public:
    int last_version = 0;
    int original_version = 0;
    std::string app_version;
    int max_level_of_client = 0;
    int max_level_get_from_server = 0;

    DESCRIBE_MESSAGE(CsCheckLevel,
                     (last_version, original_version, app_version, max_level_of_client, max_level_get_from_server))
};

/// The A/B level set the client has: the server's hash of the last set received and the client's variant.
class CSCheckABLevel : public Net::Message<CSCheckABLevel, Net::CSMessageWaitLoginSuccess, "cs_check_ab_levels"> {
public:
    std::string md5_text_levels;
    std::string ab_levels_value;
    std::string app_version;

    DESCRIBE_MESSAGE(CSCheckABLevel, (md5_text_levels, ab_levels_value, app_version))
};

/// Tells the server that a stored level file could not be read as a level.
class CsLevelError : public Net::Message<CsLevelError, Net::CSMessageWaitLoginSuccess, "cs_level_error"> {
public:
    CsLevelError() = default;
    /// `last_version` is the level-set version on the device.
    explicit CsLevelError(int level);

    int last_version = 0;
    int level = 0;

    DESCRIBE_MESSAGE(CsLevelError, (last_version, level))
};

/// Levels of the normal set. A set older than the one on the device is ignored; the version is taken only once
/// every file of the message is written, so a failed write is asked for again at the next check.
class ScUpdateLevels : public Net::Message<ScUpdateLevels, Net::SCMessage, "sc_update_levels"> {
public:
    int last_version = 0;
    std::optional<std::vector<LevelItem>> levels_data;

    void OnData() override;

    DESCRIBE_MESSAGE(ScUpdateLevels, (last_version, levels_data))
};

/// Levels of one A/B variant, into the folder the message names. A variant that is not one plain folder name makes
/// the whole message ignored. The hash is taken only once the asked-for delete and every write have succeeded.
class SCUpdateABLevels : public Net::Message<SCUpdateABLevels, Net::SCMessage, "sc_update_ab_levels"> {
public:
    std::string md5_text_levels;
    std::string ab_levels_value;
    bool delete_all_old_txts = false;
    std::optional<std::vector<LevelItem>> levels_data;

    void OnData() override;

    DESCRIBE_MESSAGE(SCUpdateABLevels, (md5_text_levels, ab_levels_value, delete_all_old_txts, levels_data))
};

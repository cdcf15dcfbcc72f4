#pragma once

#include "net/userdata/PlayerProfile.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The weekly contest's participant group, kept in the player record. The codes are null until a contest starts.
struct WeeklyInitLevelData {
    static constexpr int START_LEVEL_COUNT = 10;

    /// The opponents in the order the server sent them, then the player's own code.
    std::optional<std::vector<int>> participantCodes;
    int myData = 0;
    std::vector<int> participantStartLevel = std::vector<int>(START_LEVEL_COUNT, 0);

    bool operator==(const WeeklyInitLevelData&) const = default;

    DESCRIBE(WeeklyInitLevelData, (), (participantCodes, myData, participantStartLevel))
};

/// One row of the weekly contest table. The player's own row holds a `MainPlayerProfile`, which is stored with its
/// "$type" so that it comes back as one.
struct WeeklyContestParticipantInfo {
    int Code = 0;
    std::shared_ptr<PlayerProfile> PlayerProfile = std::make_shared<::PlayerProfile>();
    int Score = 0;
    std::string ClanName;
    int ClanAvatarID = 0;

    DESCRIBE(WeeklyContestParticipantInfo, (), (Code, PlayerProfile, Score, ClanName, ClanAvatarID))
};

/// The weekly contest table, kept on the device (not in the player record), highest score first.
struct WeeklyContestData {
    std::vector<WeeklyContestParticipantInfo> ParticipantInfos;
    /// The player's own row, or null when the server's answer did not hold it.
    std::shared_ptr<WeeklyContestParticipantInfo> MainParticipantInfo;

    DESCRIBE(WeeklyContestData, (), (ParticipantInfos, MainParticipantInfo))
};

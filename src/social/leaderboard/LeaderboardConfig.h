#pragma once

#include "net/config/VeltraConfig.h"

/// Switches the leaderboard window's tabs and sizes its boards. The social login's gift, under the same remote
/// configuration, is read by the social login's own record.
struct LeaderboardConfig : Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig {
    bool enablePlayers = true;
    bool enableWeeklyContest = true;
    bool enableFriends = true;
    bool enableClans = true;
    bool enableLocalRank = true;
    /// The rows the player and clan boards ask for, and the highest rank that a rank badge writes out.
    int leaderboardMaxMemberShow = 100;

    /// The record of the configuration in force.
    static std::shared_ptr<const LeaderboardConfig> Get();

    DESCRIBE(LeaderboardConfig, (Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig),
             (enablePlayers, enableWeeklyContest, enableFriends, enableClans, enableLocalRank,
              leaderboardMaxMemberShow))
};

inline std::shared_ptr<const LeaderboardConfig> LeaderboardConfig::Get() {
    return Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig::Instance<LeaderboardConfig>();
}

#pragma once

#include "engine/records/Json.h"
#include "net/userdata/PlayerProfile.h"

#include <cstdint>
#include <string>

/// One player in a leaderboard, friends or suggestion answer. `rank` counts from 0; screens show it plus one.
struct UserRank {
    int code = 0;
    int rank = 0;
    int level = 0;
    int64_t star = 0;
    /// The clan's code as text.
    std::string clan_code;
    PlayerProfile user_profile;
    std::string avatar_url;
    /// Empty when the player has no clan.
    std::string clan_name;
    int clan_avatar_id = 0;

    DESCRIBE(UserRank, (), (code, rank, level, star, clan_code, user_profile, avatar_url, clan_name, clan_avatar_id))
};

/// One player in a search answer, with how the searching player stands to it.
struct UserFound {
    /// `friend_status` values; any other value also reads as friends.
    static constexpr int NONE = 0;
    static constexpr int REQUESTED = 1;

    int code = 0;
    int rank = 0;
    int level = 0;
    int64_t star = 0;
    std::string clan_code;
    PlayerProfile user_profile;
    std::string avatar_url;
    int friend_status = NONE;

    DESCRIBE(UserFound, (), (code, rank, level, star, clan_code, user_profile, avatar_url, friend_status))
};

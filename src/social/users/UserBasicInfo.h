#pragma once

#include "engine/records/Json.h"

#include <string>

namespace Tavimo::Runtime::Social {

/// Another player's public face, as the server sends it: the profile, the clan and the counts a player card shows.
/// `team_code` 0 means no clan; `friend_status` is 2 for a friend, 1 for a request sent, any other value none.
struct UserBasicInfo {
    int code = 0;
    std::string displayName;
    int avatar_id = 0;
    std::string avatar_url;
    int team_avatar = 0;
    std::string team_name;
    int team_code = 0;
    int team_class = 0;
    bool hasRequested = false;
    int level = 0;
    std::string created_day;
    std::string country_code;
    int firstTryWins = 0;
    int helps_made = 0;
    int helps_received = 0;
    int friend_status = 0;
    int frame_id = 0;
    int name_style = 0;

    DESCRIBE(UserBasicInfo, (),
             (code, displayName, avatar_id, avatar_url, team_avatar, team_name, team_code, team_class, hasRequested,
              level, created_day, country_code, firstTryWins, helps_made, helps_received, friend_status, frame_id,
              name_style))
};

}  // namespace Tavimo::Runtime::Social

#pragma once

#include "engine/records/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// The records that the clan messages carry, as the server names their fields. A missing field keeps its default
/// (a null text reads as empty); the client changes none of them after they arrive, but for `TeamData::requested`
/// in the join list.
namespace Veltra::Mosswork::Team {

/// One clan member.
struct MemberData {
    int code = 0;
    /// "owner" for the leader, "co-owner" for a co-leader, anything else a plain member.
    std::string role;
    int level = 0;
    std::string name;
    int avatar_id = 0;
    std::string avatar_url;
    int helps_made = 0;
    int helps_received = 0;
    int stars = 0;
    std::string country_code;
    int frame_id = 0;
    int64_t frame_expiration = 0;
    int name_style = 0;

    DESCRIBE(MemberData, (),
             (code, role, level, name, avatar_id, avatar_url, helps_made, helps_received, stars, country_code, frame_id,
              frame_expiration, name_style))
};

/// One clan; `code` 0 means none.
struct TeamData {
    int code = 0;
    int owner_code = 0;
    /// A key of the logo table.
    int avatar_id = 0;
    std::string name;
    std::string description;
    int num_member = 0;
    int max_member = 0;
    /// Shown as the clan's stars.
    int score = 0;
    int weekly_helps = 0;
    /// The lowest player level that may join.
    int required_levels = 0;
    /// Filled when one clan is read, empty in lists.
    std::vector<MemberData> member_infos;
    /// True for an open clan, false for a closed one.
    bool open = false;
    /// The player has a join request waiting at this clan.
    bool requested = false;
    int team_class = 0;
    /// 1 medium, 2 high, any other value low.
    int team_activity = 0;

    DESCRIBE(TeamData, (),
             (code, owner_code, avatar_id, name, description, num_member, max_member, score, weekly_helps,
              required_levels, member_infos, open, requested, team_class, team_activity))
};

/// Another player's public profile.
struct UserBasicInfo {
    int code = 0;
    std::string displayName;
    int avatar_id = 0;
    std::string avatar_url;
    int team_avatar = 0;
    std::string team_name;
    /// 0 when the player has no clan.
    int team_code = 0;
    int team_class = 0;
    /// The asking player already waits for an answer from that clan.
    bool hasRequested = false;
    int level = 0;
    std::string created_day;
    std::string country_code;
    int firstTryWins = 0;
    int helps_made = 0;
    int helps_received = 0;
    /// 2 a friend, 1 a friend request sent, anything else not a friend.
    int friend_status = 0;
    int frame_id = 0;
    int64_t frame_expiration = 0;
    int name_style = 0;

    DESCRIBE(UserBasicInfo, (),
             (code, displayName, avatar_id, avatar_url, team_avatar, team_name, team_code, team_class, hasRequested,
              level, created_day, country_code, firstTryWins, helps_made, helps_received, friend_status, frame_id,
              frame_expiration, name_style))
};

/// A life that a clan mate has sent the player; claiming it names `player_code`.
struct FreeLiveRowData {
    int player_code = 0;
    std::string player_name;
    int name_style = 0;

    DESCRIBE(FreeLiveRowData, (), (player_code, player_name, name_style))
};

/// One chat message of a clan room. Lists key messages by `room_message_id`.
struct RoomMessageInfo {
    int sender_code = 0;
    int sender_avatar_id = 0;
    std::string sender_avatar_url;
    std::string sender_name;
    /// For a message meant for one player.
    int receiver_code = 0;
    int64_t room_message_id = 0;
    int64_t room_message_update_id = 0;
    std::string room_message_uuid;
    /// "TEXT", "HELP", "SYSTEM_POSITIVE", "SYSTEM_NEGATIVE" or "JOIN_REQUEST".
    std::string room_message_type;
    /// The text, or for "HELP" a JSON object.
    std::string room_message_content;
    bool room_message_interact_available = false;
    std::string room_type;
    std::string room_id;
    /// Unix milliseconds.
    int64_t created_date = 0;
    int sender_frame_id = 0;
    int64_t sender_frame_expiration = 0;
    int sender_name_style = 0;
    int64_t expired_date = 0;

    DESCRIBE(RoomMessageInfo, (),
             (sender_code, sender_avatar_id, sender_avatar_url, sender_name, receiver_code, room_message_id,
              room_message_update_id, room_message_uuid, room_message_type, room_message_content,
              room_message_interact_available, room_type, room_id, created_date, sender_frame_id,
              sender_frame_expiration, sender_name_style, expired_date))
};

using TeamDataList = std::vector<std::shared_ptr<TeamData>>;

}  // namespace Veltra::Mosswork::Team

namespace Tavimo::Runtime::Event::ClanBattle {

/// One clan in a clan ranking.
struct ClanRankingData {
    int code = 0;
    int avatar_id = 0;
    std::string name;
    int capacity = 0;
    int score = 0;

    DESCRIBE(ClanRankingData, (), (code, avatar_id, name, capacity, score))
};

}  // namespace Tavimo::Runtime::Event::ClanBattle

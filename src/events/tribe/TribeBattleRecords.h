#pragma once

#include "engine/records/Json.h"

#include <string>

/// The rows that the tribe battle's messages carry, as the server names their fields.
namespace Tavimo::Runtime::Event::TribeBattle {

/// One tribe's place on the board; `tribe_id` is 1 to 5.
struct TribeRankingData {
    int tribe_id = 0;
    std::string leader_name;
    int leader_code = 0;
    int tribe_score = 0;

    DESCRIBE(TribeRankingData, (), (tribe_id, leader_name, leader_code, tribe_score))
};

/// One participant's row on the members' board, and the face a player shows in a match. `name_style` is the
/// profile's font id; `num_match` and `num_win` count this event's matches.
struct TribeParticipantRankingData {
    int code = 0;
    std::string name;
    int clan_code = 0;
    std::string clan_name;
    int avatar_id = 0;
    std::string avatar_url;
    int frame_id = 0;
    int name_style = 0;
    int score = 0;
    int num_match = 0;
    int num_win = 0;

    DESCRIBE(TribeParticipantRankingData, (),
             (code, name, clan_code, clan_name, avatar_id, avatar_url, frame_id, name_style, score, num_match, num_win))
};

}  // namespace Tavimo::Runtime::Event::TribeBattle

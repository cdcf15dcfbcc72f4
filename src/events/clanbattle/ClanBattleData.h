#pragma once

#include "engine/records/Json.h"
#include "social/clans/TeamData.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavimo::Runtime::Event::ClanBattle {

/// One member of the player's clan in the battle's member ranking, as the server sends it.
struct ClanBattleUserParticipant {
    int code = 0;
    std::string name;
    int avatar_id = 0;
    std::string avatar_url;
    int frame_id = 0;
    int name_style = 0;
    int score = 0;

    DESCRIBE(ClanBattleUserParticipant, (), (code, name, avatar_id, avatar_url, frame_id, name_style, score))
};

/// Where the player stands in the battle, kept on this device under "ClanBattleData". A fresh record is `Starting`
/// with both rows null; entering makes it `InProgress`, claiming or closing a finished battle `Ended`.
struct ClanBattleData {
    enum class ClanBattleEventStatus { Starting = 0, InProgress = 1, Ended = 2 };
    DESCRIBE_NESTED_ENUM(ClanBattleEventStatus, Starting, InProgress, Ended)

    ClanBattleEventStatus eventStatus = ClanBattleEventStatus::Starting;
    std::shared_ptr<ClanRankingData> myClan;
    std::shared_ptr<ClanBattleUserParticipant> myData;

    DESCRIBE(ClanBattleData, (), (eventStatus, myClan, myData))
};

/// A ranking as the screens show it: both lists sorted by score, highest first.
struct ClanBattleRankingData {
    std::vector<ClanRankingData> rankingClansData;
    std::vector<ClanBattleUserParticipant> rankingMembersData;
    std::shared_ptr<ClanRankingData> myClan;
    std::shared_ptr<ClanBattleUserParticipant> myData;
    bool isOnGoing = true;

    ClanBattleRankingData() = default;
    ClanBattleRankingData(std::vector<ClanRankingData> clans, std::vector<ClanBattleUserParticipant> members,
                          std::shared_ptr<ClanRankingData> myClan, std::shared_ptr<ClanBattleUserParticipant> myData);

    /// The 0-based place of that clan or member; a code that is not listed ranks last (−1 on an empty list).
    int GetClanRank(int code) const;
    int GetMemberRank(int code) const;

    DESCRIBE(ClanBattleRankingData, (), (rankingClansData, rankingMembersData, myClan, myData, isOnGoing))
};

}  // namespace Tavimo::Runtime::Event::ClanBattle

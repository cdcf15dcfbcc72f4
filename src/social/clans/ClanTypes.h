#pragma once

#include "engine/records/Json.h"
#include "social/clans/TeamData.h"

#include <string>

namespace Tavimo::Runtime::Clan {

DEFINE_ENUM(ClanRole, None, Member, Leader, CoLeader)
DEFINE_ENUM(ClanActivity, Low, Medium, High)
DEFINE_ENUM(ClanType, Open, Closed)
DEFINE_ENUM(JoinStatus, Failed, Joined, WaitForAccepting)
DEFINE_ENUM(LeaveStatus, Failed, Success)

/// What the create screen asks the clan service for. Texts go as the player typed them.
struct CreateTeamRequest {
    int LogoID = 0;
    std::string TeamName;
    std::string Description;
    ClanType Type = ClanType::Open;
    int RequiredLevel = 0;
};

/// What the edit screen asks for: the player's own clan `ClanID` with these values.
struct EditTeamRequest {
    int ClanID = 0;
    int LogoID = 0;
    std::string TeamName;
    std::string Description;
    ClanType Type = ClanType::Open;
    int RequiredLevel = 0;
};

/// The member's place in its clan; the role words are compared exactly, so "Owner" is a plain member.
ClanRole GetRole(const Veltra::Mosswork::Team::MemberData* member);
inline bool IsRole(const Veltra::Mosswork::Team::MemberData* member, ClanRole role) {
    return member && GetRole(member) == role;
}

/// The activity grade that a clan's `team_activity` stands for.
ClanActivity ActivityOf(const Veltra::Mosswork::Team::TeamData& team);

}  // namespace Tavimo::Runtime::Clan

/*
 * Turns the server's role words and activity numbers into the clan enums, with a fallback for
 * values it does not recognise.
 */
#include "social/clans/ClanTypes.h"

namespace Tavimo::Runtime::Clan {

ClanRole GetRole(const Veltra::Mosswork::Team::MemberData* member) {
    if (!member) {
        return ClanRole::None;
    }
    if (member->role == "owner") {
        return ClanRole::Leader;
    }
    if (member->role == "co-owner") {
        return ClanRole::CoLeader;
    }
    // An empty or unknown role lands here, so a non-null member never yields None.
    return ClanRole::Member;
}

ClanActivity ActivityOf(const Veltra::Mosswork::Team::TeamData& team) {
    switch (team.team_activity) {
    case 1:
        return ClanActivity::Medium;
    case 2:
        return ClanActivity::High;
    default:
        return ClanActivity::Low;
    }
}

}  // namespace Tavimo::Runtime::Clan

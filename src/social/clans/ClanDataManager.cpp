/*
 * Stores the new clan before raising `OnTeamChanged`, so listeners already find it in
 * `TeamData()`.
 */
#include "social/clans/ClanDataManager.h"

namespace Tavimo::Runtime::Clan {

void ClanDataManager::SetClan(TeamPtr next) {
    const int oldCode = team ? team->code : 0;
    team = std::move(next);
    if (team && team->code == oldCode) {
        return;
    }
    OnTeamChanged(oldCode, team ? team->code : 0);
}

}  // namespace Tavimo::Runtime::Clan

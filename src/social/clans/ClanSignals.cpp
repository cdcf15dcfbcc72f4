/*
 * Publishes the player's clan record to ClanDataManager as a side effect of building the signal.
 */
#include "social/clans/ClanSignals.h"

#include "social/clans/ClanDataManager.h"

namespace Tavimo::Runtime::Clan {

MyClanUpdatedSignal::MyClanUpdatedSignal(std::shared_ptr<const Veltra::Mosswork::Team::TeamData> team)
    : TeamData(std::move(team)) {
    // Passes the member because `team` was moved from above and is null by now.
    ClanDataManager::SetClan(TeamData);
}

}  // namespace Tavimo::Runtime::Clan

#pragma once

#include "engine/signals/Notice.h"
#include "social/clans/TeamData.h"

#include <memory>

namespace Tavimo::Runtime::Clan {

/// The player's own clan, in memory only: empty at every start, filled by the first answer about the player's own
/// clan and replaced by every later one. A record with code 0, like none, means no clan.
class ClanDataManager {
public:
    using TeamPtr = std::shared_ptr<const Veltra::Mosswork::Team::TeamData>;

    /// Holds `team` from now on. Raises `OnTeamChanged` (old code, new code) unless `team` is the same clan as
    /// before; clearing raises it every time, also with (0, 0).
    static void SetClan(TeamPtr team);

    /// May be null.
    static const TeamPtr& TeamData() { return team; }
    static bool HasClan() { return team && team->code != 0; }
    /// Only while `HasClan`.
    static int TeamCode() { return team->code; }

    /// Old and new clan code: the clan room follows it.
    static inline Engine::Notice<int, int> OnTeamChanged;

private:
    static inline TeamPtr team;
};

}  // namespace Tavimo::Runtime::Clan

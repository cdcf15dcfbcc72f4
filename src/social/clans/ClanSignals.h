#pragma once

#include "framework/signals/ISignal.h"
#include "social/clans/TeamData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tavimo::Runtime::Clan {

/// The player's own clan was read again or changed; a null record or code 0 means no clan. Making one stores its
/// record as the player's clan before anyone hears it; copies store nothing.
struct MyClanUpdatedSignal : ISignal {
    explicit MyClanUpdatedSignal(std::shared_ptr<const Veltra::Mosswork::Team::TeamData> team);
    MyClanUpdatedSignal(const MyClanUpdatedSignal&) = default;
    MyClanUpdatedSignal& operator=(const MyClanUpdatedSignal&) = default;

    std::shared_ptr<const Veltra::Mosswork::Team::TeamData> TeamData;
};

/// The player's join request to that clan waits for the leaders.
struct ClanWaitForApproval : ISignal {
    int TeamCode = 0;
};

}  // namespace Tavimo::Runtime::Clan

/// What the arriving clan messages announce.
namespace Tavimo::Runtime::Clan::Signals {

struct ReceiveTeamInfoSignal : ISignal {
    std::shared_ptr<Veltra::Mosswork::Team::TeamData> TeamInfo;
    bool IsMyTeam = false;
};

struct TeamSearchSignal : ISignal {
    Veltra::Mosswork::Team::TeamDataList TeamInfos;
};

struct TeamRandomListSignal : ISignal {
    Veltra::Mosswork::Team::TeamDataList TeamInfos;
};

/// One new or changed chat message.
struct RoomMessageSignal : ISignal {
    Veltra::Mosswork::Team::RoomMessageInfo Message;
};

/// A page of a room's messages, oldest first.
struct RoomMessageListSignal : ISignal {
    std::string RoomType;
    std::string RoomId;
    int Page = 0;
    int TotalPages = 0;
    std::vector<Veltra::Mosswork::Team::RoomMessageInfo> Messages;
};

/// The help that the player gave on that request message has been rewarded.
struct ClanHelpRewardSignal : ISignal {
    int64_t messageId = 0;
};

/// The edit screen saved the clan.
struct TeamInfoEdited : ISignal {
    std::shared_ptr<const Veltra::Mosswork::Team::TeamData> TeamInfo;
};

}  // namespace Tavimo::Runtime::Clan::Signals

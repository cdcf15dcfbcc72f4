/*
 * Turns arriving clan messages into engine signals, so that listeners need not know the network
 * types. OnData passes on the fields the message was filled with, and a record of the player's own
 * clan raises a second signal. RegisterMessages lists the handled types for the net layer.
 */
#include "social/clans/TeamMessages.h"

#include "engine/signals/Signals.h"
#include "net/messages/MessageRegistry.h"
#include "social/clans/ClanSignals.h"

#include <algorithm>

namespace Veltra::Mosswork::Team {

using namespace Tavimo::Runtime::Clan;

void ScTeamInfo::OnData() {
    Engine::Signals::Broadcast(Signals::ReceiveTeamInfoSignal{.TeamInfo = team_info, .IsMyTeam = my_team});
    if (my_team) {
        // The store happens in this signal's constructor, so building it any earlier would replace
        // the held clan too soon.
        Engine::Signals::Broadcast(MyClanUpdatedSignal(team_info));
    }
}

void SCTeamSearch::OnData() {
    Engine::Signals::Broadcast(Signals::TeamSearchSignal{.TeamInfos = team_infos});
}

void SCTeamRandomList::OnData() {
    Engine::Signals::Broadcast(Signals::TeamRandomListSignal{.TeamInfos = team_infos});
}

void SCRoomMessage::OnData() {
    Engine::Signals::Broadcast(Signals::RoomMessageSignal{.Message = message});
}

void SCGetRoomMessages::OnData() {
    // Stable, so messages created in the same millisecond keep the order they arrived in. The sort
    // covers this one page, not the room's whole history.
    std::stable_sort(messages.begin(), messages.end(), [](const RoomMessageInfo& a, const RoomMessageInfo& b) {
        return a.created_date < b.created_date;
    });
    Engine::Signals::Broadcast(Signals::RoomMessageListSignal{
        .RoomType = room_type, .RoomId = room_id, .Page = page, .TotalPages = total_pages, .Messages = messages});
}

void SCClanHelpReward::OnData() {
    Engine::Signals::Broadcast(Signals::ClanHelpRewardSignal{.messageId = room_message_id});
}

// Lists the types that come from the server, including SCRoomMessageGetAll, whose OnData does
// nothing.
void RegisterMessages() {
    Net::Register<ScTeamInfo>();
    Net::Register<SCTeamSearch>();
    Net::Register<SCTeamRandomList>();
    Net::Register<SCRoomMessage>();
    Net::Register<SCGetRoomMessages>();
    Net::Register<SCRoomMessageGetAll>();
    Net::Register<SCClanHelpReward>();
}

}  // namespace Veltra::Mosswork::Team

/*
 * Declares the wire form of the clan traffic. Each class ties a message name to the fields listed
 * in its DESCRIBE_MESSAGE, so a member left out of that list is not described with the rest.
 * Requests derive from CSMessageWaitLoginSuccess and are filled through their constructors.
 * Messages from the server derive from SCMessage and have an OnData, which in most of them raises
 * a signal for the clan service and the screens.
 */
#pragma once

#include "net/messages/CSMessageWaitLoginSuccess.h"
#include "net/messages/VMessage.h"
#include "social/clans/TeamData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// The clan messages of the game server: clans are teams on the wire. Requests wait for the login; those that the
/// clan service sends with a reply handle pass no gate.
namespace Veltra::Mosswork::Team {

using Net::CSMessageWaitLoginSuccess;
using Net::Message;
using Net::SCMessage;

/// The fields of a clan as the create and edit requests send them.
#define TEAM_SETTINGS_FIELDS (avatar_id, name, description, open, required_level)

class CSTeamCreate : public Message<CSTeamCreate, CSMessageWaitLoginSuccess, "cs_team_create"> {
public:
    CSTeamCreate() = default;
    // Parameters hide the members of the same name here: `name(std::move(name))` moves the
    // argument into the field. Code added to the body would see the emptied parameter, not the
    // field.
    CSTeamCreate(int avatarId, std::string name, std::string description, bool open, int requiredLevel)
        : avatar_id(avatarId),
          name(std::move(name)),
          description(std::move(description)),
          open(open),
          required_level(requiredLevel) {}
    int avatar_id = 0;
    std::string name;
    std::string description;
    // Has the same sense as `TeamData::open`. The default is false, a closed clan, whereas
    // CreateTeamRequest starts as Open.
    bool open = false;
    // Singular here, while the clan records that come back spell it `required_levels`.
    int required_level = 0;
    DESCRIBE_MESSAGE(CSTeamCreate, TEAM_SETTINGS_FIELDS)
};

/// Edits the player's own clan: no clan code goes with it.
class CSEditTeamInfo : public Message<CSEditTeamInfo, CSMessageWaitLoginSuccess, "cs_edit_team_info"> {
public:
    CSEditTeamInfo() = default;
    // Takes the same five settings in the same order as CSTeamCreate.
    CSEditTeamInfo(int avatarId, std::string name, std::string description, bool open, int requiredLevel)
        : avatar_id(avatarId),
          name(std::move(name)),
          description(std::move(description)),
          open(open),
          required_level(requiredLevel) {}
    int avatar_id = 0;
    std::string name;
    std::string description;
    bool open = false;
    // The request has no mark for "unchanged": a caller that alters the name alone still fills in
    // the other four settings with the clan's present values.
    int required_level = 0;
    // Shares its field list with CSTeamCreate, so a field added to the macro must exist in both
    // classes.
    DESCRIBE_MESSAGE(CSEditTeamInfo, TEAM_SETTINGS_FIELDS)
};

#undef TEAM_SETTINGS_FIELDS

/// `team_code` 0 asks for the player's own clan.
class CsTeamInfo : public Message<CsTeamInfo, CSMessageWaitLoginSuccess, "cs_team_info"> {
public:
    CsTeamInfo() = default;
    explicit CsTeamInfo(int teamCode) : team_code(teamCode) {}
    int team_code = 0;
    DESCRIBE_MESSAGE(CsTeamInfo, (team_code))
};

// The answer, SCTeamSearch, does not repeat the query among its fields. That is why ClanService
// keeps its searches in the order they were sent.
class CSTeamSearch : public Message<CSTeamSearch, CSMessageWaitLoginSuccess, "cs_team_search"> {
public:
    CSTeamSearch() = default;
    explicit CSTeamSearch(std::string teamName) : team_name(std::move(teamName)) {}
    std::string team_name;
    DESCRIBE_MESSAGE(CSTeamSearch, (team_name))
};

// Without fields, one request is like another, so callers can share the answer to the one in
// flight.
class CSTeamRandomList : public Message<CSTeamRandomList, CSMessageWaitLoginSuccess, "cs_team_random_list"> {
public:
    DESCRIBE_MESSAGE(CSTeamRandomList, ())
};

/// Answered "Joined" or "Wait".
class CSTeamJoinRequest : public Message<CSTeamJoinRequest, CSMessageWaitLoginSuccess, "cs_team_join_request"> {
public:
    CSTeamJoinRequest() = default;
    explicit CSTeamJoinRequest(int teamCode) : team_code(teamCode) {}
    // Here 0 names no clan, unlike in CsTeamInfo.
    int team_code = 0;
    DESCRIBE_MESSAGE(CSTeamJoinRequest, (team_code))
};

/// A leader's answer to `user_code`'s join request, the chat message `room_message_id`.
class CSTeamJoinResponse : public Message<CSTeamJoinResponse, CSMessageWaitLoginSuccess, "cs_team_join_response"> {
public:
    CSTeamJoinResponse() = default;
    CSTeamJoinResponse(bool accept, int userCode, int64_t roomMessageId)
        : accept(accept), user_code(userCode), room_message_id(roomMessageId) {}
    // One message serves both verdicts: true accepts the player, and false, the default, rejects.
    bool accept = false;
    int user_code = 0;
    // 64 bits wide like `RoomMessageInfo::room_message_id`; passing it through an int could cut it
    // short.
    int64_t room_message_id = 0;
    DESCRIBE_MESSAGE(CSTeamJoinResponse, (accept, user_code, room_message_id))
};

// Names neither clan nor player: it concerns the sender's own membership.
class CSTeamLeave : public Message<CSTeamLeave, CSMessageWaitLoginSuccess, "cs_team_leave"> {
public:
    DESCRIBE_MESSAGE(CSTeamLeave, ())
};

/// The requests a leader makes about one member.
class CSTeamRemoveMember : public Message<CSTeamRemoveMember, CSMessageWaitLoginSuccess, "cs_team_remove_member"> {
public:
    CSTeamRemoveMember() = default;
    explicit CSTeamRemoveMember(int memberCode) : member_code(memberCode) {}
    int member_code = 0;
    DESCRIBE_MESSAGE(CSTeamRemoveMember, (member_code))
};

// Carries the same single field as CSTeamRemoveMember and CSRemoveCoLeader. The message name alone
// tells them apart, so sending the wrong class asks for a removal instead of a promotion.
class CSSetCoLeader : public Message<CSSetCoLeader, CSMessageWaitLoginSuccess, "cs_set_co_leader"> {
public:
    CSSetCoLeader() = default;
    explicit CSSetCoLeader(int memberCode) : member_code(memberCode) {}
    int member_code = 0;
    DESCRIBE_MESSAGE(CSSetCoLeader, (member_code))
};

// Takes back what CSSetCoLeader gave; the member is again named by code.
class CSRemoveCoLeader : public Message<CSRemoveCoLeader, CSMessageWaitLoginSuccess, "cs_remove_co_leader"> {
public:
    CSRemoveCoLeader() = default;
    explicit CSRemoveCoLeader(int memberCode) : member_code(memberCode) {}
    int member_code = 0;
    DESCRIBE_MESSAGE(CSRemoveCoLeader, (member_code))
};

/// After a won level; nothing answers it.
class CsUpdateTeamScore : public Message<CsUpdateTeamScore, CSMessageWaitLoginSuccess, "cs_update_team_score"> {
public:
    DESCRIBE_MESSAGE(CsUpdateTeamScore, ())
};

/// The chat rooms: a clan's is `room_type` "TEAM" and `room_id` "TEAM_" with the clan code.
class CSRoomJoin : public Message<CSRoomJoin, CSMessageWaitLoginSuccess, "cs_room_join"> {
public:
    CSRoomJoin() = default;
    CSRoomJoin(std::string roomType, std::string roomId) : room_type(std::move(roomType)), room_id(std::move(roomId)) {}
    std::string room_type;
    // For the clan with code 1029310 this is "TEAM_1029310", with `room_type` "TEAM".
    std::string room_id;
    DESCRIBE_MESSAGE(CSRoomJoin, (room_type, room_id))
};

// Takes the same type and id pair as the CSRoomJoin that entered the room.
class CSRoomLeave : public Message<CSRoomLeave, CSMessageWaitLoginSuccess, "cs_room_leave"> {
public:
    CSRoomLeave() = default;
    CSRoomLeave(std::string roomType, std::string roomId)
        : room_type(std::move(roomType)), room_id(std::move(roomId)) {}
    std::string room_type;
    std::string room_id;
    DESCRIBE_MESSAGE(CSRoomLeave, (room_type, room_id))
};

// Asks for one page. The answer, SCGetRoomMessages, repeats the room and page and adds the page
// total, so a receiver can tell which page it holds.
class CSGetRoomMessages : public Message<CSGetRoomMessages, CSMessageWaitLoginSuccess, "cs_get_room_messages"> {
public:
    CSGetRoomMessages() = default;
    CSGetRoomMessages(std::string roomType, std::string roomId, int page)
        : room_type(std::move(roomType)), room_id(std::move(roomId)), page(page) {}
    std::string room_type;
    std::string room_id;
    int page = 0;
    DESCRIBE_MESSAGE(CSGetRoomMessages, (room_type, room_id, page))
};

class CSRoomMessageCreate : public Message<CSRoomMessageCreate, CSMessageWaitLoginSuccess, "cs_room_message_create"> {
public:
    CSRoomMessageCreate() = default;
    // All four arguments are strings, so the compiler does not notice two of them swapped; keep
    // the order room type, room id, message type, content.
    CSRoomMessageCreate(std::string roomType, std::string roomId, std::string messageType, std::string content)
        : room_type(std::move(roomType)),
          room_id(std::move(roomId)),
          room_message_type(std::move(messageType)),
          room_message_content(std::move(content)) {}
    std::string room_type;
    std::string room_id;
    // Takes the words listed at `RoomMessageInfo::room_message_type` and decides how the content
    // is read: a JSON object for "HELP", otherwise text.
    std::string room_message_type;
    std::string room_message_content;
    DESCRIBE_MESSAGE(CSRoomMessageCreate, (room_type, room_id, room_message_type, room_message_content))
};

// Acts on a message already in the room, where CSRoomMessageCreate adds a new one.
class CSRoomMessageInteract
    : public Message<CSRoomMessageInteract, CSMessageWaitLoginSuccess, "cs_room_message_interact"> {
public:
    CSRoomMessageInteract() = default;
    CSRoomMessageInteract(std::string roomType, std::string roomId, int64_t messageId, std::string uuid,
                          std::string content)
        : room_type(std::move(roomType)),
          room_id(std::move(roomId)),
          room_message_id(messageId),
          room_message_uuid(std::move(uuid)),
          room_message_interact_content(std::move(content)) {}
    std::string room_type;
    std::string room_id;
    // The message is named twice, by this number and by the uuid below; both are fields of its
    // RoomMessageInfo.
    int64_t room_message_id = 0;
    std::string room_message_uuid;
    std::string room_message_interact_content;
    DESCRIBE_MESSAGE(CSRoomMessageInteract,
                     (room_type, room_id, room_message_id, room_message_uuid, room_message_interact_content))
};

/// Declared for the server's sake; the game sends none.
class CSRoomMessageGetAll : public Message<CSRoomMessageGetAll, CSMessageWaitLoginSuccess, "cs_room_message_get_all"> {
public:
    std::string room_type;
    std::string room_id;
    int64_t last_room_message_update_id = 0;
    DESCRIBE_MESSAGE(CSRoomMessageGetAll, (room_type, room_id, last_room_message_update_id))
};

/// A clan; when `my_team`, the player's own (or none when `team_info` is null or has code 0). Raises
/// `ReceiveTeamInfoSignal` first, so that its listeners still read the clan held before, then stores the own clan
/// and raises `MyClanUpdatedSignal`.
class ScTeamInfo : public Message<ScTeamInfo, SCMessage, "sc_team_info"> {
public:
    // OnData passes this same object to its signals without copying it, so a change made by one
    // listener shows for the others.
    std::shared_ptr<TeamData> team_info;
    // When false, the record is passed on for viewing and the stored own clan stays as it was.
    bool my_team = false;
    void OnData() override;
    DESCRIBE_MESSAGE(ScTeamInfo, (team_info, my_team))
};

class SCTeamSearch : public Message<SCTeamSearch, SCMessage, "sc_team_search"> {
public:
    // An empty list is broadcast too, so a search that finds nothing still gets its answer.
    TeamDataList team_infos;
    void OnData() override;
    DESCRIBE_MESSAGE(SCTeamSearch, (team_infos))
};

// Has the same payload as SCTeamSearch but raises its own signal, so a random list does not answer
// a waiting search.
class SCTeamRandomList : public Message<SCTeamRandomList, SCMessage, "sc_team_random_list"> {
public:
    TeamDataList team_infos;
    void OnData() override;
    DESCRIBE_MESSAGE(SCTeamRandomList, (team_infos))
};

// Changed messages come this way as well as new ones, so a listener has to look up
// `room_message_id` before adding a row.
class SCRoomMessage : public Message<SCRoomMessage, SCMessage, "sc_room_message"> {
public:
    RoomMessageInfo message;
    void OnData() override;
    DESCRIBE_MESSAGE(SCRoomMessage, (message))
};

/// A page of a room's messages; handed on sorted by creation time, oldest first.
class SCGetRoomMessages : public Message<SCGetRoomMessages, SCMessage, "sc_get_room_messages"> {
public:
    std::string room_type;
    std::string room_id;
    // In the server's order until OnData sorts it in place.
    std::vector<RoomMessageInfo> messages;
    int page = 0;
    int total_pages = 0;
    void OnData() override;
    DESCRIBE_MESSAGE(SCGetRoomMessages, (room_type, room_id, messages, page, total_pages))
};

/// Heard and left alone.
class SCRoomMessageGetAll : public Message<SCRoomMessageGetAll, SCMessage, "sc_room_message_get_all"> {
public:
    std::string room_type;
    std::string room_id;
    std::vector<RoomMessageInfo> messages;
    void OnData() override {}
    DESCRIBE_MESSAGE(SCRoomMessageGetAll, (room_type, room_id, messages))
};

// Names the rewarded request message by id and carries no amount.
class SCClanHelpReward : public Message<SCClanHelpReward, SCMessage, "sc_clan_help_reward"> {
public:
    int64_t room_message_id = 0;
    void OnData() override;
    DESCRIBE_MESSAGE(SCClanHelpReward, (room_message_id))
};

/// Adds the clan messages to the session's table.
void RegisterMessages();

}  // namespace Veltra::Mosswork::Team

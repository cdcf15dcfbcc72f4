/*
 * Turns room messages from the server into the chat's items. `ProcessMessage` picks the kind from
 * the message type and, for text and help, from whether the player sent it, then fills that kind's
 * data with the helpers here. Unreadable help content or an impossible date is replaced by a
 * default, so neither costs the chat the message.
 */
#include "social/chat/ChatMessage.h"

#include "platform/Log.h"

namespace Tavimo::Runtime::Clan::Chat {

using Veltra::Mosswork::Team::RoomMessageInfo;

namespace {

HelpData ReadHelp(const RoomMessageInfo& info) {
    try {
        return Engine::Json::FromText<HelpData>(info.room_message_content);
    } catch (const std::exception& error) {
        // A request whose content cannot be read still shows, with no helps.
        Platform::Log::Warning("A lives request's content cannot be read: {}", error.what());
        // Shows as "0/0" with an empty bar, and with no helper codes the request counts as one the
        // player has not helped.
        return {};
    }
}

/// A time from the server as the device's local time; one outside the calendar (years 1 to 9999) is taken as now.
Platform::DateTime CreatedAt(int64_t unixMilliseconds) {
    constexpr int64_t EARLIEST = -62135596800000;  // 0001-01-01T00:00:00Z
    constexpr int64_t LATEST = 253402300799999;    // 9999-12-31T23:59:59.999Z
    // Checked before the conversion, with both ends allowed. A date of 0 is inside the range, so
    // it becomes the start of 1970 and not the present time.
    if (unixMilliseconds < EARLIEST || unixMilliseconds > LATEST) {
        return Platform::Clock::Now();
    }
    return Platform::DateTime::FromUnixMilliseconds(unixMilliseconds).ToLocal();
}

}  // namespace

PlayerProfile GetPlayerProfile(const RoomMessageInfo& info) {
    PlayerProfile profile;
    profile.playerName = info.sender_name;
    profile.avatarId = info.sender_avatar_id;
    profile.avatarURL = info.sender_avatar_url;
    profile.frameId = info.sender_frame_id;
    profile.fontId = info.sender_name_style;
    return profile;
}

// The own branches must stand before the plain ones of the same type, which would otherwise take
// the player's messages as well. Own items carry no profile, since their cells use the player's
// current one.
std::optional<Message> ProcessMessage(const RoomMessageInfo& info, int playerCode) {
    const bool own = info.sender_code == playerCode;
    const std::string& type = info.room_message_type;
    const Platform::DateTime created = CreatedAt(info.created_date);
    std::shared_ptr<IMessageData> data;
    if (type == "TEXT" && own) {
        auto line = std::make_shared<ClanSelfChatData>();
        line->Chat = info.room_message_content;
        line->CreatedTime = created;
        line->UserId = info.sender_code;
        data = line;
    } else if (type == "TEXT") {
        auto line = std::make_shared<ClanChatData>();
        line->Chat = info.room_message_content;
        line->CreatedTime = created;
        line->Profile = GetPlayerProfile(info);
        line->UserId = info.sender_code;
        data = line;
    } else if (type == "HELP" && own) {
        auto request = std::make_shared<ClanSelfRequestLivesData>();
        request->Help = ReadHelp(info);
        request->UserId = info.sender_code;
        data = request;
    } else if (type == "HELP") {
        auto request = std::make_shared<ClanRequestLivesData>();
        request->Help = ReadHelp(info);
        request->Profile = GetPlayerProfile(info);
        request->MessageId = info.room_message_id;
        request->UserId = info.sender_code;
        data = request;
    } else if (type == "SYSTEM_POSITIVE" || type == "SYSTEM_NEGATIVE") {
        auto line = std::make_shared<SystemMessage>();
        line->Text = info.room_message_content;
        line->IsPositive = type == "SYSTEM_POSITIVE";
        data = line;
    } else if (type == "JOIN_REQUEST") {
        // `Confirmed` starts false, so processing the same message again gives a request that can
        // be answered anew.
        auto request = std::make_shared<JoinClanResponse>();
        request->Profile = GetPlayerProfile(info);
        request->UserId = info.sender_code;
        request->MessageId = info.room_message_id;
        data = request;
    } else {
        // Leaves out only this message; the caller gets no item for it.
        return std::nullopt;
    }
    return Message{info.room_message_id, std::move(data)};
}

}  // namespace Tavimo::Runtime::Clan::Chat

#pragma once

#include "engine/records/Json.h"
#include "net/userdata/PlayerProfile.h"
#include "platform/Time.h"
#include "social/clans/TeamData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The clan chat's items: one `Message` for each room message the chat shows, of one of six kinds.
namespace Tavimo::Runtime::Clan::Chat {

/// The content of a lives request: how many members helped, how many it wants, who helped, and of what.
struct HelpData {
    int num_helps = 0;
    int max_helps = 0;
    std::vector<int> helper_codes;
    std::string currency;

    /// The text of a new request.
    static constexpr const char* NEW_REQUEST =
        R"({ "num_helps":0, "max_helps":5 , "helper_codes": [] , "currency" : "heart"})";

    DESCRIBE(HelpData, (), (num_helps, max_helps, helper_codes, currency))
};

/// The marker of an item's kind; `Identifier` picks the cell that shows it.
class IMessageData {
public:
    virtual ~IMessageData() = default;
    virtual const char* Identifier() const = 0;
    /// The key of which the chat keeps one item; none for most kinds.
    virtual std::optional<std::string> UniqueKey() const { return std::nullopt; }
};

class ClanChatData : public IMessageData {
public:
    static constexpr const char* IDENTIFIER = "ClanChatData";
    const char* Identifier() const override { return IDENTIFIER; }
    std::string Chat;
    Platform::DateTime CreatedTime;
    PlayerProfile Profile;
    int UserId = 0;
};

/// The player's own line, shown with the player's current profile rather than the message's.
class ClanSelfChatData : public IMessageData {
public:
    static constexpr const char* IDENTIFIER = "ClanSelfChatData";
    const char* Identifier() const override { return IDENTIFIER; }
    std::string Chat;
    Platform::DateTime CreatedTime;
    int UserId = 0;
};

class ClanRequestLivesData : public IMessageData {
public:
    static constexpr const char* IDENTIFIER = "ClanRequestLivesData";
    const char* Identifier() const override { return IDENTIFIER; }
    std::optional<std::string> UniqueKey() const override { return "RequestLives_" + std::to_string(UserId); }
    HelpData Help;
    PlayerProfile Profile;
    int64_t MessageId = 0;
    int UserId = 0;
};

class ClanSelfRequestLivesData : public IMessageData {
public:
    static constexpr const char* IDENTIFIER = "ClanSelfRequestLivesData";
    const char* Identifier() const override { return IDENTIFIER; }
    std::optional<std::string> UniqueKey() const override { return "SelfRequestLives_" + std::to_string(UserId); }
    HelpData Help;
    int UserId = 0;
};

class SystemMessage : public IMessageData {
public:
    static constexpr const char* IDENTIFIER = "SystemMessage";
    const char* Identifier() const override { return IDENTIFIER; }
    std::string Text;
    bool IsPositive = false;
};

/// A player asks to join; whoever sent it, the item is a join request.
class JoinClanResponse : public IMessageData {
public:
    static constexpr const char* IDENTIFIER = "JoinClanResponse";
    const char* Identifier() const override { return IDENTIFIER; }
    PlayerProfile Profile;
    int UserId = 0;
    int64_t MessageId = 0;
    bool Confirmed = false;
};

/// One chat item: the room message's id and its kind. Items are shared, so a cell that confirms a join request marks
/// the item the list holds.
struct Message {
    int64_t MessageId = 0;
    std::shared_ptr<IMessageData> MessageData;

    const char* Identifier() const { return MessageData ? MessageData->Identifier() : ""; }
};

/// The sender's profile as the message carries it; what it does not carry keeps a new profile's values.
PlayerProfile GetPlayerProfile(const Veltra::Mosswork::Team::RoomMessageInfo& info);

/// The item for a room message, or none for a type the chat does not show (types compare exactly). "Own" is a
/// message whose sender is `playerCode`.
std::optional<Message> ProcessMessage(const Veltra::Mosswork::Team::RoomMessageInfo& info, int playerCode);

}  // namespace Tavimo::Runtime::Clan::Chat

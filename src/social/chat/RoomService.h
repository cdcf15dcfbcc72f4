#pragma once

#include "engine/core/Ref.h"
#include "net/messages/SdkMessages.h"
#include "social/clans/TeamData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Tavimo::Runtime::Clan::Chat {

/// What a joined room delivers to: a component, held weakly, so that a screen that has gone hears nothing.
class IRoomMessageReceiver {
public:
    virtual ~IRoomMessageReceiver() = default;
    virtual void AddOrUpdateMessage(const Veltra::Mosswork::Team::RoomMessageInfo& message) = 0;
    /// A page, oldest first.
    virtual void AddOrUpdateMessages(const std::vector<Veltra::Mosswork::Team::RoomMessageInfo>& messages) = 0;
};

class DummyRoomService;

/// The chat rooms of the game server: one receiver a room, which hears every message pushed to it. Requests wait for
/// the login and are dropped while no session is active.
class IRoomService {
public:
    using DefaultService = DummyRoomService;

    virtual ~IRoomService() = default;
    /// Joins and asks for the room's first page; a receiver stored for the room before is replaced.
    virtual void JoinRoom(const std::string& roomType, const std::string& roomId, IRoomMessageReceiver& receiver) = 0;
    virtual void LeaveRoom(const std::string& roomType, const std::string& roomId) = 0;
    virtual void CreateMessage(const std::string& roomType, const std::string& roomId, const std::string& messageType,
                               const std::string& content) = 0;
    virtual void InteractMessage(const std::string& roomType, const std::string& roomId, int64_t messageId,
                                 const std::string& messageUuid, const std::string& interactContent) = 0;
};

/// The room service: the only one, built on first use and kept for the run. A message for a room without a receiver
/// is dropped.
class DummyRoomService : public IRoomService {
public:
    DummyRoomService();

    void JoinRoom(const std::string& roomType, const std::string& roomId, IRoomMessageReceiver& receiver) override;
    void LeaveRoom(const std::string& roomType, const std::string& roomId) override;
    void CreateMessage(const std::string& roomType, const std::string& roomId, const std::string& messageType,
                       const std::string& content) override;
    void InteractMessage(const std::string& roomType, const std::string& roomId, int64_t messageId,
                         const std::string& messageUuid, const std::string& interactContent) override;

    /// "TEAM_TEAM_42" for the room "TEAM_42" of type "TEAM".
    static std::string KeyOf(const std::string& roomType, const std::string& roomId);

private:
    IRoomMessageReceiver* ReceiverOf(const std::string& key);

    std::map<std::string, Engine::Ref<IRoomMessageReceiver>> rooms;
    Engine::Tracked owner;
};

/// The clan room's operations over whichever room service is in use.
namespace RoomServiceExtensions {

inline constexpr const char* TEAM = "TEAM";

/// "TEAM_42" for clan 42.
std::string RoomIdOf(int teamCode);
void ClanChat(IRoomService& service, const std::string& text);
/// Posts to the player's clan room; without a clan it logs and sends nothing.
void CreateTeamMessage(IRoomService& service, const std::string& messageType, const std::string& content);
/// Asks the clan for lives, at once and with an acknowledgement, which reaches `onFinished` unless `owner` has gone
/// by then. Returns false, sending nothing, without a session or a clan: no acknowledgement can come.
bool ClanRequestHelp(const Engine::Tracked& owner, std::function<void(const Net::CSSCResponse&)> onFinished);
void ClanHelp(IRoomService& service, int64_t messageId);
void JoinClanRoom(IRoomService& service, IRoomMessageReceiver& receiver, int teamCode);
void LeaveClanRoom(IRoomService& service, int teamCode);

}  // namespace RoomServiceExtensions

}  // namespace Tavimo::Runtime::Clan::Chat

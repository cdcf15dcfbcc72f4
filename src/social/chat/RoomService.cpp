/*
 * Carries chat requests to the server and hands incoming room messages to the receiver that joined
 * the room. `JoinRoom` files the receiver under a key of room type and id, and the two signal
 * handlers build the same key to find it again. The functions in `RoomServiceExtensions` turn a
 * clan code into that type and id, so callers need not know how clan rooms are named.
 */
#include "social/chat/RoomService.h"

#include "engine/signals/Signals.h"
#include "net/connection/NetMonobehavior.h"
#include "net/session/VFuture.h"
#include "platform/Log.h"
#include "social/chat/ChatMessage.h"
#include "social/clans/ClanDataManager.h"
#include "social/clans/ClanSignals.h"
#include "social/clans/TeamMessages.h"

namespace Tavimo::Runtime::Clan::Chat {

using namespace Veltra::Mosswork::Team;

DummyRoomService::DummyRoomService() {
    Engine::Signals::Subscribe<Signals::RoomMessageSignal>(owner, [this](const Signals::RoomMessageSignal& signal) {
        if (IRoomMessageReceiver* receiver = ReceiverOf(KeyOf(signal.Message.room_type, signal.Message.room_id))) {
            receiver->AddOrUpdateMessage(signal.Message);
        }
    });
    Engine::Signals::Subscribe<Signals::RoomMessageListSignal>(
        owner, [this](const Signals::RoomMessageListSignal& signal) {
            if (IRoomMessageReceiver* receiver = ReceiverOf(KeyOf(signal.RoomType, signal.RoomId))) {
                receiver->AddOrUpdateMessages(signal.Messages);
            }
        });
}

std::string DummyRoomService::KeyOf(const std::string& roomType, const std::string& roomId) {
    return roomType + "_" + roomId;
}

// Finds the receiver for a key and tidies up on the way: an entry whose receiver has gone is
// erased at the first message that looks for it. Null covers both an unknown room and a receiver
// that has gone.
IRoomMessageReceiver* DummyRoomService::ReceiverOf(const std::string& key) {
    const auto found = rooms.find(key);
    if (found == rooms.end()) {
        return nullptr;
    }
    IRoomMessageReceiver* receiver = found->second.Get();
    if (!receiver) {
        rooms.erase(found);
    }
    return receiver;
}

void DummyRoomService::JoinRoom(const std::string& roomType, const std::string& roomId,
                                IRoomMessageReceiver& receiver) {
    CSRoomJoin(roomType, roomId).Send();
    // Stored before the page is requested, so the answer finds its receiver.
    rooms[KeyOf(roomType, roomId)] = Engine::Ref<IRoomMessageReceiver>(&receiver);
    CSGetRoomMessages(roomType, roomId, 0).Send();
}

void DummyRoomService::LeaveRoom(const std::string& roomType, const std::string& roomId) {
    CSRoomLeave(roomType, roomId).Send();
    // Erases by room, whichever receiver holds it: after a second receiver has replaced the first,
    // a leave by the first also cuts off the second.
    rooms.erase(KeyOf(roomType, roomId));
}

void DummyRoomService::CreateMessage(const std::string& roomType, const std::string& roomId,
                                     const std::string& messageType, const std::string& content) {
    CSRoomMessageCreate(roomType, roomId, messageType, content).Send();
}

void DummyRoomService::InteractMessage(const std::string& roomType, const std::string& roomId, int64_t messageId,
                                       const std::string& messageUuid, const std::string& interactContent) {
    CSRoomMessageInteract(roomType, roomId, messageId, messageUuid, interactContent).Send();
}

namespace RoomServiceExtensions {

std::string RoomIdOf(int teamCode) {
    return std::string(TEAM) + "_" + std::to_string(teamCode);
}

void ClanChat(IRoomService& service, const std::string& text) {
    CreateTeamMessage(service, "TEXT", text);
}

void CreateTeamMessage(IRoomService& service, const std::string& messageType, const std::string& content) {
    if (!ClanDataManager::HasClan()) {
        Platform::Log::Warning("Can not create clan message: clan not found");
        return;
    }
    service.CreateMessage(TEAM, RoomIdOf(ClanDataManager::TeamCode()), messageType, content);
}

// Sends the message itself instead of going through `IRoomService`, whose `CreateMessage` returns
// nothing to wait on. Both checks come before the send, so true means that the request was handed
// over, not that the server accepted it.
bool ClanRequestHelp(const Engine::Tracked& owner, std::function<void(const Net::CSSCResponse&)> onFinished) {
    if (!ClanDataManager::HasClan()) {
        Platform::Log::Warning("Can not create clan message: clan not found");
        return false;
    }
    if (!Net::NetMonobehavior::SessionActive()) {
        return false;
    }
    CSRoomMessageCreate request(TEAM, RoomIdOf(ClanDataManager::TeamCode()), "HELP", HelpData::NEW_REQUEST);
    const std::shared_ptr<Net::VFuture> future = request.Send(Net::VFuture::PROCESSED);
    // Without a callback the request still goes out; its answer is just not listened for.
    if (onFinished) {
        future->AddActionOnResponse(owner, std::move(onFinished));
    }
    return true;
}

// The room is that of the player's current clan, so `messageId` has to come from that room.
void ClanHelp(IRoomService& service, int64_t messageId) {
    if (!ClanDataManager::HasClan()) {
        Platform::Log::Warning("Can not interact clan message: clan not found");
        return;
    }
    service.InteractMessage(TEAM, RoomIdOf(ClanDataManager::TeamCode()), messageId, "", "");
}

void JoinClanRoom(IRoomService& service, IRoomMessageReceiver& receiver, int teamCode) {
    service.JoinRoom(TEAM, RoomIdOf(teamCode), receiver);
}

// Takes the code as a parameter because, during a clan change, `ClanDataManager::TeamCode()`
// already gives the new clan while the old room is the one to leave.
void LeaveClanRoom(IRoomService& service, int teamCode) {
    service.LeaveRoom(TEAM, RoomIdOf(teamCode));
}

}  // namespace RoomServiceExtensions

}  // namespace Tavimo::Runtime::Clan::Chat

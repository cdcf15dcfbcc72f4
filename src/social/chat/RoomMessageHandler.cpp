/*
 * Connects the chat list to the clan room for as long as the component is enabled. `OnEnable`
 * subscribes to clan and session changes and joins the current room; `OnDisable` undoes both.
 * Messages come back through the two `AddOrUpdate` methods, which pass on only those that
 * `ProcessMessage` turns into an item.
 */
#include "social/chat/RoomMessageHandler.h"

#include "framework/services/Service.h"
#include "net/connection/NetMonobehavior.h"
#include "net/data/UserDataManager.h"
#include "social/clans/ClanDataManager.h"

namespace Tavimo::Runtime::Clan::Chat {

using Brackwell::Runtime::Service;
using Veltra::Mosswork::Team::RoomMessageInfo;

int PlayerCode() {
    return Veltra::Mosswork::UserData::Data::UserDataManager::Instance().clientData.userInfo.code;
}

void RoomMessageHandler::AddOrUpdateMessage(const RoomMessageInfo& message) {
    if (!scrollerController) {
        return;
    }
    if (std::optional<Message> item = ProcessMessage(message, PlayerCode())) {
        scrollerController->AddOrUpdate(std::move(*item));
    }
}

void RoomMessageHandler::AddOrUpdateMessages(const std::vector<RoomMessageInfo>& messages) {
    if (!scrollerController) {
        return;
    }
    // Read once, so the whole page is judged against the same player code.
    const int player = PlayerCode();
    std::vector<Message> items;
    for (const RoomMessageInfo& message : messages) {
        if (std::optional<Message> item = ProcessMessage(message, player)) {
            items.push_back(std::move(*item));
        }
    }
    scrollerController->AddOrUpdateMultiple(std::move(items));
}

void RoomMessageHandler::OnEnable() {
    teamChanges = ClanDataManager::OnTeamChanged.Subscribe(
        *this, [this](int oldCode, int newCode) { OnTeamChanged(oldCode, newCode); });
    // The list is not cleared here: the page asked for by the new join is merged into the lines
    // already shown.
    sessions = Net::NetMonobehavior::SessionActivated.Subscribe(*this, [this] {
        if (ClanDataManager::HasClan()) {
            Join(ClanDataManager::TeamCode());
        }
    });
    if (ClanDataManager::HasClan()) {
        Clear();
        Join(ClanDataManager::TeamCode());
    }
}

void RoomMessageHandler::OnDisable() {
    // Ends both subscriptions before leaving, so neither can join the room again for a disabled
    // screen.
    teamChanges.Unsubscribe();
    sessions.Unsubscribe();
    if (ClanDataManager::HasClan()) {
        RoomServiceExtensions::LeaveClanRoom(Service<IRoomService>::Impl(), ClanDataManager::TeamCode());
    }
}

void RoomMessageHandler::OnTeamChanged(int oldCode, int newCode) {
    Clear();
    // Code 0 stands for no clan and has no room. A change (42, 7) leaves 42 and joins 7, (0, 7)
    // only joins, and (42, 0) only leaves.
    if (oldCode != 0) {
        RoomServiceExtensions::LeaveClanRoom(Service<IRoomService>::Impl(), oldCode);
    }
    if (newCode != 0) {
        Join(newCode);
    }
}

void RoomMessageHandler::Clear() {
    if (scrollerController) {
        scrollerController->Initialize({});
    }
}

void RoomMessageHandler::Join(int teamCode) {
    RoomServiceExtensions::JoinClanRoom(Service<IRoomService>::Impl(), *this, teamCode);
}

}  // namespace Tavimo::Runtime::Clan::Chat

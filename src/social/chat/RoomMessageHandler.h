#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "social/chat/ChatScrollerController.h"
#include "social/chat/RoomService.h"

namespace Tavimo::Runtime::Clan::Chat {

/// Keeps the chat screen joined to the room of the player's clan while it is enabled, and turns each room message
/// into an item of `scrollerController`. It follows the clan: a change empties the chat, leaves the old room and
/// joins the new one. A new session joins the room again, so that messages keep coming after the connection was
/// lost. The player's own lines come back from the server, as everyone's do.
class RoomMessageHandler : public Engine::Component, public IRoomMessageReceiver {
public:
    void AddOrUpdateMessage(const Veltra::Mosswork::Team::RoomMessageInfo& message) override;
    void AddOrUpdateMessages(const std::vector<Veltra::Mosswork::Team::RoomMessageInfo>& messages) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTeamChanged(int oldCode, int newCode);
    void Clear();
    void Join(int teamCode);

    Engine::Ref<ChatScrollerController> scrollerController;

    Engine::Subscription teamChanges;
    Engine::Subscription sessions;

    DESCRIBE(RoomMessageHandler, (), (scrollerController))
};

/// The player's own user code, by which own messages are told apart.
int PlayerCode();

}  // namespace Tavimo::Runtime::Clan::Chat

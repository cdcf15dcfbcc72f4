#include "social/chat/Chat.h"

#include "engine/templates/Template.h"
#include "social/chat/ChatScrollerController.h"
#include "social/chat/LivesHelp.h"
#include "social/chat/RoomMessageHandler.h"

namespace Tavimo::Runtime::Clan {

void RegisterChat() {
    Engine::Types::Component<Chat::ChatScrollerController>("ChatScrollerController");
    Engine::Types::Component<Chat::RoomMessageHandler>("RoomMessageHandler");
    Engine::Types::Component<Chat::RequestLivesButton>("RequestLivesButton");
    Chat::ClanHelpRewards::Install();
}

}  // namespace Tavimo::Runtime::Clan

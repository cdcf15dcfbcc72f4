/*
 * Registers the chat's component classes with the engine's type registry, each under a fixed name,
 * then sets up the clan name pools and installs the clan help rewards, all in one call.
 */
#include "social/chat/Chat.h"

#include "engine/templates/Template.h"
#include "social/chat/ChatCells.h"
#include "social/chat/ChatScrollerController.h"
#include "social/chat/ClanNamePool.h"
#include "social/chat/LivesHelp.h"
#include "social/chat/RoomMessageHandler.h"

namespace Tavimo::Runtime::Clan {

void RegisterChat() {
    // The name is a plain string, separate from the C++ class: renaming a class leaves it as it
    // was, and whatever finds the component by name depends on it staying the same.
    Engine::Types::Component<Chat::ChatScrollerController>("ChatScrollerController");
    Engine::Types::Component<Chat::RoomMessageHandler>("RoomMessageHandler");
    Engine::Types::Component<Chat::RequestLivesButton>("RequestLivesButton");
    Engine::Types::Component<Chat::MessageTimeDisplay>("MessageTimeDisplay");
    Engine::Types::Component<Chat::PlayerProfileDisplay>("PlayerProfileDisplay");
    Engine::Types::Component<Chat::ClanMessageView>("ClanMessageView");
    Engine::Types::Component<Chat::ClanSelfMessageView>("ClanSelfMessageView");
    Engine::Types::Component<Chat::SystemMessageView>("SystemMessageView");
    Engine::Types::Component<Chat::CoinRewardDisplay>("CoinRewardDisplay");
    Engine::Types::Component<Chat::ClanRequestView>("ClanRequestView");
    Engine::Types::Component<Chat::ClanSelfRequestView>("ClanSelfRequestView");
    Engine::Types::Component<Chat::JoinClanResponseView>("JoinClanResponseView");
    Engine::Types::Component<Chat::ChatButton>("ChatButton");
    // These last two calls pass no type name; each does its own setup.
    Chat::RegisterClanNamePools();
    Chat::ClanHelpRewards::Install();
}

}  // namespace Tavimo::Runtime::Clan

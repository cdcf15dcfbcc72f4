#include "social/friends/FriendMessages.h"

#include "engine/signals/Signals.h"
#include "net/messages/MessageRegistry.h"

namespace {

using Tavimo::Runtime::Leaderboard::Signals::FriendListSignal;
using Tavimo::Runtime::Leaderboard::Signals::UsersResponseSignal;

}  // namespace

void ScListFriendsSortByLevel::OnData() {
    Engine::Signals::Broadcast(FriendListSignal{{}, friends, my_rank});
}

void ScFriendRequests::OnData() {
    Engine::Signals::Broadcast(UsersResponseSignal{{}, EVENT, users});
}

void ScListRandomStranger::OnData() {
    Engine::Signals::Broadcast(UsersResponseSignal{{}, EVENT, users});
}

void ScSearchUser::OnData() {
    DataReceiverSearchUser::ResponseData(*this);
}

namespace Tavimo::Runtime::Friends {

void RegisterFriendMessages() {
    Net::Register<ScListFriendsSortByLevel>();
    Net::Register<ScFriendRequests>();
    Net::Register<ScListRandomStranger>();
    Net::Register<ScSearchUser>();
}

}  // namespace Tavimo::Runtime::Friends

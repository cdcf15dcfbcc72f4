/*
 * Registers the user search answer and hands each one received to its listening screens.
 */
#include "social/friends/FriendMessages.h"

#include "net/messages/MessageRegistry.h"

void ScSearchUser::OnData() {
    DataReceiverSearchUser::ResponseData(*this);
}

namespace Tavimo::Runtime::Friends {

void RegisterFriendMessages() {
    Net::Register<ScSearchUser>();
}

}  // namespace Tavimo::Runtime::Friends

#include "social/friends/Friends.h"

#include "social/friends/FriendMessages.h"

namespace Tavimo::Runtime::Friends {

void RegisterFriends() {
    RegisterFriendMessages();
}

}  // namespace Tavimo::Runtime::Friends

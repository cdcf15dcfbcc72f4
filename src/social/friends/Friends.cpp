/*
 * Registers the whole friends feature from one call: its messages first, then the boards, then the
 * friend search.
 */
#include "social/friends/Friends.h"

#include "social/friends/FriendMessages.h"
#include "social/friends/FriendSearch.h"
#include "social/friends/FriendsBoards.h"

namespace Tavimo::Runtime::Friends {

void RegisterFriends() {
    RegisterFriendMessages();
    Leaderboard::Friends::RegisterFriendsBoards();
    Leaderboard::Friends::RegisterFriendSearch();
}

}  // namespace Tavimo::Runtime::Friends

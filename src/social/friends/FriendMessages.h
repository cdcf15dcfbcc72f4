#pragma once

#include "engine/signals/Notice.h"
#include "framework/signals/ISignal.h"
#include "net/messages/CSMessageWaitLoginSuccess.h"
#include "net/messages/VMessage.h"
#include "social/friends/UserRank.h"

#include <string_view>
#include <vector>

// The friends' requests to the game server. Each is sent behind the login and asks for no acknowledgement, except
// where the friend service sends "cs_response_request" with a reply handle.

/// Asks for the player's friends; answered by "sc_list_friends_sort_by_level".
class CsListFriendsSortByLevel
    : public Net::Message<CsListFriendsSortByLevel, Net::CSMessageWaitLoginSuccess, "cs_list_friends_sort_by_level"> {
public:
    DESCRIBE_MESSAGE(CsListFriendsSortByLevel, ())
};

/// Asks who waits for the player's answer to a friend request; answered by "sc_friend_requests".
class CsFriendRequests : public Net::Message<CsFriendRequests, Net::CSMessageWaitLoginSuccess, "cs_friend_requests"> {
public:
    DESCRIBE_MESSAGE(CsFriendRequests, ())
};

/// Asks for `amount` players to suggest as friends; answered by "sc_list_random_stranger".
class CsListRandomStranger
    : public Net::Message<CsListRandomStranger, Net::CSMessageWaitLoginSuccess, "cs_list_random_stranger"> {
public:
    int amount = 0;

    CsListRandomStranger() = default;
    explicit CsListRandomStranger(int amount) : amount(amount) {}

    DESCRIBE_MESSAGE(CsListRandomStranger, (amount))
};

/// Looks players up by the text typed, sent as typed; answered by "sc_search_user".
class CsSearchUser : public Net::Message<CsSearchUser, Net::CSMessageWaitLoginSuccess, "cs_search_user"> {
public:
    std::string search;

    CsSearchUser() = default;
    explicit CsSearchUser(std::string search) : search(std::move(search)) {}

    DESCRIBE_MESSAGE(CsSearchUser, (search))
};

/// Asks the player `code` to be friends.
class CsSendRequest : public Net::Message<CsSendRequest, Net::CSMessageWaitLoginSuccess, "cs_send_request"> {
public:
    int code = 0;

    CsSendRequest() = default;
    explicit CsSendRequest(int code) : code(code) {}

    DESCRIBE_MESSAGE(CsSendRequest, (code))
};

/// Answers the friend request of the player `code`. `accept` goes on the wire as the number 1 or 0.
class CsResponseRequest
    : public Net::Message<CsResponseRequest, Net::CSMessageWaitLoginSuccess, "cs_response_request"> {
public:
    int code = 0;
    int accept = 0;

    CsResponseRequest() = default;
    CsResponseRequest(int code, bool accepted) : code(code), accept(accepted ? 1 : 0) {}

    DESCRIBE_MESSAGE(CsResponseRequest, (code, accept))
};

/// Ends the friendship with the player `code`.
class CsRemoveFriend : public Net::Message<CsRemoveFriend, Net::CSMessageWaitLoginSuccess, "cs_remove_friend"> {
public:
    int code = 0;

    CsRemoveFriend() = default;
    explicit CsRemoveFriend(int code) : code(code) {}

    DESCRIBE_MESSAGE(CsRemoveFriend, (code))
};

namespace Tavimo::Runtime::Leaderboard::Signals {

/// Raised by every "sc_list_friends_sort_by_level".
struct FriendListSignal : ISignal {
    std::vector<UserRank> friends;
    UserRank myRank;
};

/// Raised by every "sc_friend_requests" and "sc_list_random_stranger". The two lists share this signal, so each
/// carries the event it came with: a wait for one kind of list takes only answers of its own event, and pending
/// requests are never counted from a list of strangers or the other way round.
struct UsersResponseSignal : ISignal {
    std::string_view event;
    std::vector<UserRank> users;
};

}  // namespace Tavimo::Runtime::Leaderboard::Signals

class ScListFriendsSortByLevel
    : public Net::Message<ScListFriendsSortByLevel, Net::SCMessage, "sc_list_friends_sort_by_level"> {
public:
    std::vector<UserRank> friends;
    UserRank my_rank;

    void OnData() override;

    DESCRIBE_MESSAGE(ScListFriendsSortByLevel, (friends, my_rank))
};

/// The players who asked to be the player's friends.
class ScFriendRequests : public Net::Message<ScFriendRequests, Net::SCMessage, "sc_friend_requests"> {
public:
    std::vector<UserRank> users;

    void OnData() override;

    DESCRIBE_MESSAGE(ScFriendRequests, (users))
};

/// Players the server suggests as friends.
class ScListRandomStranger : public Net::Message<ScListRandomStranger, Net::SCMessage, "sc_list_random_stranger"> {
public:
    std::vector<UserRank> users;

    void OnData() override;

    DESCRIBE_MESSAGE(ScListRandomStranger, (users))
};

class ScSearchUser : public Net::Message<ScSearchUser, Net::SCMessage, "sc_search_user"> {
public:
    std::vector<UserFound> users;

    void OnData() override;

    DESCRIBE_MESSAGE(ScSearchUser, (users))
};

/// Hands every "sc_search_user" to each screen that listens, whichever of them asked; a handler ends with its owner.
struct DataReceiverSearchUser {
    static inline Engine::Notice<ScSearchUser> OnDataReceived;

    static void ResponseData(const ScSearchUser& message) { OnDataReceived(message); }
};

namespace Tavimo::Runtime::Friends {

/// The friends' messages.
void RegisterFriendMessages();

}  // namespace Tavimo::Runtime::Friends

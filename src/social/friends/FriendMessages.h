#pragma once

#include "net/messages/CSMessageWaitLoginSuccess.h"
#include "net/messages/DataReceiver.h"
#include "net/messages/VMessage.h"
#include "net/userdata/PlayerProfile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The friends' own requests to the game server (the lists of friends, requests and strangers are the boards'
// messages). Each is sent behind the login and asks for no acknowledgement, except where the friend service sends
// "cs_response_request" with a reply handle.

/// One player in a search answer, with how the searching player stands to it.
struct UserFound {
    /// `friend_status` values; any other value also reads as friends.
    static constexpr int NONE = 0;
    static constexpr int REQUESTED = 1;

    int code = 0;
    int rank = 0;
    int level = 0;
    int64_t star = 0;
    std::string clan_code;
    /// Null when the answer holds none.
    std::shared_ptr<PlayerProfile> user_profile;
    std::string avatar_url;
    int friend_status = NONE;

    DESCRIBE(UserFound, (), (code, rank, level, star, clan_code, user_profile, avatar_url, friend_status))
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

/// Ends the friendship with the player `code`, or takes back the request made to it.
class CsRemoveFriend : public Net::Message<CsRemoveFriend, Net::CSMessageWaitLoginSuccess, "cs_remove_friend"> {
public:
    int code = 0;

    CsRemoveFriend() = default;
    explicit CsRemoveFriend(int code) : code(code) {}

    DESCRIBE_MESSAGE(CsRemoveFriend, (code))
};

class ScSearchUser : public Net::Message<ScSearchUser, Net::SCMessage, "sc_search_user"> {
public:
    std::vector<UserFound> users;

    void OnData() override;

    DESCRIBE_MESSAGE(ScSearchUser, (users))
};

/// Hands every "sc_search_user" to each screen that listens, whichever of them asked.
struct DataReceiverSearchUser : Net::DataReceiver<DataReceiverSearchUser, false, ScSearchUser> {};

namespace Tavimo::Runtime::Friends {

/// The friends' messages.
void RegisterFriendMessages();

}  // namespace Tavimo::Runtime::Friends

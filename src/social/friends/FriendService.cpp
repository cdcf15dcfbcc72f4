#include "social/friends/FriendService.h"

#include "net/connection/NetMonobehavior.h"
#include "net/session/VFuture.h"
#include "social/friends/FriendMessages.h"

namespace Tavimo::Runtime::Social {

namespace {

/// Sends `message` behind the login and reports the hand-over; nothing is reported when there is no session to take it.
template <class Request>
void HandOver(Request message, const IFriendService::Done& onFinished) {
    if (!Net::NetMonobehavior::SessionActive()) {
        return;
    }
    message.Send();
    if (onFinished) {
        onFinished();
    }
}

}  // namespace

void DummyFriendService::RequestAddFriend(int userId, Done onFinished) {
    HandOver(CsSendRequest(userId), onFinished);
}

void DummyFriendService::RemoveFriend(int userId, Done onFinished) {
    HandOver(CsRemoveFriend(userId), onFinished);
}

void DummyFriendService::ResponseFriendRequest(int userId, bool accept, Done onFinished) {
    CsResponseRequest(userId, accept)
        .Send(Net::VFuture::PROCESSED)
        ->AddActionOnResponse([onFinished](const Net::CSSCResponse& /*response*/) {
            if (onFinished) {
                onFinished();
            }
        });
}

}  // namespace Tavimo::Runtime::Social

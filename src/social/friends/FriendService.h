#pragma once

#include <functional>

namespace Tavimo::Runtime::Social {

class DummyFriendService;

/// Asks to be friends, ends friendships and answers requests, for the player card and the friends boards. Main thread
/// only.
class IFriendService {
public:
    using DefaultService = DummyFriendService;
    using Done = std::function<void()>;

    virtual ~IFriendService() = default;
    /// Asks the player `userId` to be friends; `onFinished` (may be empty) runs once the request is handed over.
    virtual void RequestAddFriend(int userId, Done onFinished) = 0;
    /// Ends the friendship with `userId`; `onFinished` runs once the request is handed over.
    virtual void RemoveFriend(int userId, Done onFinished) = 0;
    /// Accepts or refuses the request of `userId`; `onFinished` runs when the server acknowledges it, whatever it says.
    virtual void ResponseFriendRequest(int userId, bool accept, Done onFinished) = 0;
};

/// The friend service itself: the requests need no scene object, so the locator's default does the work. With no
/// server session a request cannot be handed over, and its `onFinished` does not run, so that no screen shows a
/// request as sent that never left the device.
class DummyFriendService : public IFriendService {
public:
    void RequestAddFriend(int userId, Done onFinished) override;
    void RemoveFriend(int userId, Done onFinished) override;
    void ResponseFriendRequest(int userId, bool accept, Done onFinished) override;
};

}  // namespace Tavimo::Runtime::Social

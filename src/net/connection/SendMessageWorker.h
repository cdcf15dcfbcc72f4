#pragma once

#include "framework/singletons/Singleton.h"
#include "net/messages/CSMessageWaitLoginSuccess.h"

#include <deque>
#include <functional>
#include <memory>

namespace Net {

/// Holds login-gated requests until the player is logged in, then releases them in the order sent, one per fixed
/// step. Kept across scene loads; the queue survives reconnections.
class SendMessageWorker : public SingletonDontDestroy<SendMessageWorker> {
public:
    /// Where the login flag comes from: the player data sets it. Without one nobody is logged in.
    static void SetLoginCheck(std::function<bool()> loggedIn);
    static bool LoginSucceeded();

    bool IsEmpty() const { return queue.empty(); }
    size_t Count() const { return queue.size(); }
    void AddQueue(std::unique_ptr<CSMessageWaitLoginSuccess> message);

protected:
    void OnFixedUpdate() override;

private:
    std::deque<std::unique_ptr<CSMessageWaitLoginSuccess>> queue;
};

}  // namespace Net

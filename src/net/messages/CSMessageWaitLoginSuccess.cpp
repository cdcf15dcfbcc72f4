/*
 * Gates a request on session, login and queue state, all read afresh at each call.
 */
#include "net/messages/CSMessageWaitLoginSuccess.h"

#include "net/connection/NetMonobehavior.h"
#include "net/connection/SendMessageWorker.h"

namespace Net {

void CSMessageWaitLoginSuccess::Send() {
    if (!NetMonobehavior::SessionActive()) {
        return;
    }
    SendMessageWorker& worker = SendMessageWorker::Instance();
    // Login alone is not enough: a direct send would overtake requests still waiting.
    if (SendMessageWorker::LoginSucceeded() && worker.IsEmpty()) {
        CSMessage::Send();
        return;
    }
    std::unique_ptr<VMessage> copy = Clone();
    // The cast is unchecked, so `Clone()` must yield this class or a subclass.
    worker.AddQueue(
        std::unique_ptr<CSMessageWaitLoginSuccess>(static_cast<CSMessageWaitLoginSuccess*>(copy.release())));
}

void CSMessageWaitLoginSuccess::SendNow() {
    CSMessage::Send();
}

}  // namespace Net

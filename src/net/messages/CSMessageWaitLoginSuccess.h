#pragma once

#include "net/messages/VMessage.h"

namespace Net {

/// A request that must not reach the server before the player is logged in. Its `Send()` drops it while no session
/// is active, sends it at once when the login has succeeded and nothing waits before it, and otherwise queues it in
/// `SendMessageWorker`, which releases one per fixed step after the login. A send with a reply handle passes no gate.
class CSMessageWaitLoginSuccess : public CSMessage {
public:
    using CSMessage::Send;

    void Send() override;
    /// `CSMessage::Send()` at once, without the gate.
    void SendNow();

    DESCRIBE(CSMessageWaitLoginSuccess, (CSMessage), ())
};

}  // namespace Net

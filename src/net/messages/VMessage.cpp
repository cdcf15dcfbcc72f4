/*
 * Forwards each way of sending to the one `SocketClient`.
 */
#include "net/messages/VMessage.h"

#include "net/session/VSession.h"

namespace Net {

void CSMessage::Send() {
    SocketClient::Instance().Send(*this);
}

void CSMessage::Send(bool important) {
    SocketClient::Instance().Send(*this, important);
}

std::shared_ptr<VFuture> CSMessage::Send(const std::shared_ptr<VFuture>& future, int timeOut) {
    return SocketClient::Instance().Send(*this, future, timeOut);
}

void CSMessage::Broadcast(const std::string& /*roomId*/) {
    // Calls the virtual `Send()`, so a subclass that overrides it changes broadcasts too.
    Send();
}

}  // namespace Net

#pragma once

#include "net/messages/VMessage.h"

#include <memory>

namespace Net {

class VSession;

/// The transport under a session: it turns its connection's life into calls on the session, sends messages and
/// passes every decoded server message on.
class VChannel {
public:
    virtual ~VChannel() = default;

    /// Opens the connection.
    virtual void Start() = 0;
    /// Asks the transport to try again at once where it waits for that; it keeps its own pace.
    virtual void Reconnect() = 0;
    /// Closes the connection; the session's disconnect handler runs inside this call when it was connected.
    virtual void Disconnect() = 0;
    virtual void SendMessage(const VMessage& message) = 0;

    void Send(const VMessage& message) { SendMessage(message); }
    /// The handshake reply goes to the session's `NewSession`, everything else to its `OnMessage`; null is dropped.
    void OnMessage(std::unique_ptr<SCMessage> message);
    void OnConnected();
    void OnDisconnected();

    VSession* GetSession() const { return session; }
    void SetSession(VSession* session) { this->session = session; }

private:
    VSession* session = nullptr;
};

}  // namespace Net

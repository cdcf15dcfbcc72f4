#pragma once

#include "net/session/VChannel.h"

#include <memory>
#include <string>

namespace Platform {
class SocketIo;
}

namespace Net {

/// A channel over Socket.IO on the root namespace. Every event whose name has a registered server-message class
/// is decoded into it; one that cannot be decoded, and one that fails while it is handled, is logged and dropped,
/// and the connection goes on.
class VSocketIOChannel : public VChannel {
public:
    /// `uri` is ws://HOST:PORT/PATH/ (http:// is read alike). Connects nothing yet.
    explicit VSocketIOChannel(std::string uri);
    ~VSocketIOChannel() override;

    void Start() override;
    /// Has an effect only while the client waits for a go-ahead after the server closed or refused it.
    void Reconnect() override;
    void Disconnect() override;
    void SendMessage(const VMessage& message) override;

    const std::string& Uri() const { return uri; }
    bool IsConnected() const;

private:
    void OnEvent(const std::string& name, const std::string& payload);

    std::string uri;
    std::unique_ptr<Platform::SocketIo> socket;
};

}  // namespace Net

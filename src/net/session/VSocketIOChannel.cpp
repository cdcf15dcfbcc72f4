/*
 * Adapts a Socket.IO client to the channel interface: client callbacks become channel events, and
 * outgoing messages become an event name with a JSON payload. The client exists only from the
 * first `Start` on; before that, the other calls do nothing.
 */
#include "net/session/VSocketIOChannel.h"

#include "net/messages/MessageRegistry.h"
#include "platform/SocketIo.h"

namespace Net {

VSocketIOChannel::VSocketIOChannel(std::string uri) : uri(std::move(uri)) {}

// Defined here because the header only forward-declares `SocketIo`, and `unique_ptr` needs the
// complete type to delete it.
VSocketIOChannel::~VSocketIOChannel() = default;

void VSocketIOChannel::Start() {
    // A repeated `Start` reuses the client and its handlers and only connects again.
    if (!socket) {
        socket = std::make_unique<Platform::SocketIo>(Platform::SocketIo::Handlers{
            .connected = [this] { OnConnected(); },
            .disconnected = [this](const std::string&) { OnDisconnected(); },
            .event = [this](const std::string& name, const std::string& payload) { OnEvent(name, payload); },
            // A failed attempt counts as a drop, so the session asks for the next one.
            .error = [this](const std::string&) { OnDisconnected(); },
        });
    }
    socket->Connect(uri);
}

void VSocketIOChannel::Reconnect() {
    if (socket) {
        socket->Reconnect();
    }
}

void VSocketIOChannel::Disconnect() {
    if (socket) {
        socket->Disconnect();
    }
}

void VSocketIOChannel::SendMessage(const VMessage& message) {
    if (socket) {
        socket->Emit(message.GetEvent(), Engine::Json::Serialize(message.ToJson()));
    }
}

bool VSocketIOChannel::IsConnected() const {
    return socket && socket->IsConnected();
}

void VSocketIOChannel::OnEvent(const std::string& name, const std::string& payload) {
    // When `Decode` returns null, `OnMessage` drops it.
    OnMessage(MessageRegistry::Decode(name, payload));
}

}  // namespace Net

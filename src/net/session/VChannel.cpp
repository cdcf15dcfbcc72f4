#include "net/session/VChannel.h"

#include "net/messages/SdkMessages.h"
#include "net/session/VSession.h"
#include "platform/Log.h"

namespace Net {

void VChannel::OnMessage(std::unique_ptr<SCMessage> message) {
    if (!message || !session) {
        return;
    }
    // One message that fails is that message's loss; the connection and the session stay as they were.
    try {
        if (dynamic_cast<SCInitSession*>(message.get())) {
            session->NewSession();
        } else {
            session->OnMessage(*message);
        }
    } catch (const std::exception& error) {
        Platform::Log::Error("Handling \"{}\" failed: {}", message->GetEvent(), error.what());
    }
}

void VChannel::OnConnected() {
    if (session) {
        session->OnChannelConnected();
    }
}

void VChannel::OnDisconnected() {
    if (session) {
        session->OnChannelDisconnected();
    }
}

}  // namespace Net

#include "net/session/VChannel.h"

#include "net/messages/SdkMessages.h"
#include "net/session/VSession.h"

namespace Net {

void VChannel::OnMessage(std::unique_ptr<SCMessage> message) {
    if (!message || !session) {
        return;
    }
    if (dynamic_cast<SCInitSession*>(message.get())) {
        session->NewSession();
    } else {
        session->OnMessage(*message);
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

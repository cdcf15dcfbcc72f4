/*
 * Lists six server message types at once and leaves the connection to a start-up hook, which makes
 * the connection manager before the send queue.
 */
#include "net/Register.h"

#include "engine/scene/Loop.h"
#include "net/connection/NetMonobehavior.h"
#include "net/connection/SendMessageWorker.h"
#include "net/messages/MessageRegistry.h"
#include "net/messages/RoomMessages.h"
#include "net/messages/SdkMessages.h"

namespace Net {

void Register() {
    Net::Register<SCInitSession>();
    Net::Register<SCCloseSession>();
    Net::Register<VPong>();
    Net::Register<CSSCResponse>();
    Net::Register<ScChangeServer>();
    Net::Register<SCChat>();
    Engine::Startup::Add(Engine::Startup::Wave::AfterFirstScene, [] {
        // Asked when the hook runs, not when it is added, so a server configured in between still
        // counts.
        if (NetMonobehavior::Configured()) {
            NetMonobehavior::Instance();
            SendMessageWorker::Instance();
        }
    });
}

}  // namespace Net

// Text frames from the game server: read as the socket reads them, and an event decoded into its message class.

#include "Fuzz.h"
#include "engine/records/Json.h"
#include "net/messages/MessageRegistry.h"
#include "platform/SocketIo.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Start();
    const Platform::SocketIo::Frame frame = Platform::SocketIo::Read(Fuzz::Text(data, size));
    Fuzz::Require(frame.pingInterval >= 0 && frame.pingTimeout >= 0, "ping times are never negative");
    if (frame.kind != Platform::SocketIo::Frame::Kind::Event) {
        return 0;
    }
    const std::unique_ptr<Net::SCMessage> message = Net::MessageRegistry::Decode(frame.name, frame.payload);
    if (!message) {
        return 0;
    }
    // What was decoded is written as the server would have sent it, and decodes again.
    const std::string written = Engine::Json::Serialize(message->ToJson());
    Fuzz::Require(Net::MessageRegistry::Decode(frame.name, written) != nullptr, "a decoded message decodes again");
    return 0;
}

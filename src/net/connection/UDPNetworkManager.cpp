/*
 * Sends client messages as single datagrams and turns received ones back into messages that are
 * handled at once. Init opens the one channel, which Send and Close then use; Receive is static,
 * so the channel's callback needs no pointer to the manager. Before Init succeeds, and again after
 * Close, Send returns false.
 */
#include "net/connection/UDPNetworkManager.h"

#include "net/connection/NetMonobehavior.h"
#include "net/messages/MessageRegistry.h"
#include "net/session/VSession.h"
#include "platform/Log.h"
#include "platform/Udp.h"

namespace Net {

UDPNetworkManager& UDPNetworkManager::Instance() {
    static UDPNetworkManager instance;
    return instance;
}

bool UDPNetworkManager::Init() {
    if (client) {
        return true;
    }
    if (!NetMonobehavior::Configured()) {
        return false;
    }
    client = std::make_unique<Platform::Udp>(
        NetMonobehavior::ServerIp(), static_cast<uint16_t>(NetMonobehavior::UdpPort()),
        [](std::string text) { Receive(text); },
        [](const std::string& message) { Platform::Log::Warning("The datagram path failed: {}", message); });
    return true;
}

bool UDPNetworkManager::Send(const CSMessage& message) {
    if (!client) {
        return false;
    }
    boost::json::value json = message.ToJson();
    // The datagram form writes a missing id as an empty one.
    if (auto* object = json.if_object()) {
        // Only the top level is walked: a null inside a nested object or array is still sent as
        // null.
        for (auto& [key, value] : *object) {
            if (value.is_null()) {
                value = "";
            }
        }
    }
    return client->Send(fmt::format("{}{}{}{}{}", message.GetEvent(), Separator,
                                    SocketClient::Instance().GetSessionId(), Separator, Engine::Json::Serialize(json)));
}

bool UDPNetworkManager::Receive(std::string_view text) {
    // The first separator ends the event name, so colons inside the JSON stay in the payload:
    // `a:{"b":1}` splits into `a` and `{"b":1}`.
    const size_t separator = text.find(Separator);
    if (separator == std::string_view::npos) {
        return false;
    }
    std::unique_ptr<SCMessage> message =
        MessageRegistry::Decode(text.substr(0, separator), text.substr(separator + Separator.size()));
    if (!message) {
        return false;
    }
    // A standard exception from the handler ends here as a log line, so it does not reach the
    // channel that made the call.
    try {
        message->OnData();
        return true;
    } catch (const std::exception& error) {
        Platform::Log::Error("Handling a datagram failed: {}", error.what());
        return false;
    }
}

void UDPNetworkManager::Close() {
    client.reset();
}

}  // namespace Net

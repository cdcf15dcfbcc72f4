#pragma once

#include "net/messages/VMessage.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform {
class Udp;
}

namespace Net {

/// The datagram path to the game server: "EVENT:SESSIONID:JSON" out, "EVENT:JSON" in, only from the server's
/// address. Nothing is acknowledged or sent again. Lives for the app's life once made.
class UDPNetworkManager {
public:
    static constexpr std::string_view Separator = ":";

    static UDPNetworkManager& Instance();

    /// Opens the channel to the configured server. False when there is none; a second call does nothing.
    bool Init();
    bool Initialised() const { return static_cast<bool>(client); }
    /// False when the path is not open or the datagram is refused.
    bool Send(const CSMessage& message);

    /// Decodes one received datagram and runs its `OnData`; one that fails anywhere is skipped. False then.
    static bool Receive(std::string_view text);

    /// Closes the channel; for tests and quitting.
    void Close();

private:
    std::unique_ptr<Platform::Udp> client;
};

}  // namespace Net

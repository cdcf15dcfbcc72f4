#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

/// A datagram channel to one server: text datagrams out, and in from the server's address only, so that nobody else
/// on the network can speak for it. Datagrams from any other address are dropped unseen; a server may answer from
/// another port of its address.
///
/// The socket lives on a thread of its own, which also resolves the host; received datagrams reach `received` on the
/// main thread, through MainQueue. Nothing is acknowledged or sent again: a datagram that is lost stays lost.
class Udp {
public:
    /// The largest datagram that IPv4 carries; longer text is refused.
    static constexpr size_t MAX_DATAGRAM_BYTES = 65507;

    /// Opens the channel to HOST and PORT. `received` is called with each datagram's text on the main thread; `failed`
    /// once, also on the main thread, when the host cannot be resolved or no socket can be made.
    Udp(std::string host, uint16_t port, std::function<void(std::string text)> received,
        std::function<void(const std::string& message)> failed = {});
    /// Closes the socket. Callbacks already queued do not run.
    ~Udp();
    Udp(const Udp&) = delete;
    Udp& operator=(const Udp&) = delete;

    /// Queues one datagram. False for text over MAX_DATAGRAM_BYTES or after the channel failed; true does not mean
    /// that it arrived.
    bool Send(std::string_view text);

private:
    struct Core;

    std::shared_ptr<Core> core;
};

}  // namespace Platform

/*
 * Runs a Udp channel against plain sockets on the loopback network that play the server and a
 * stranger. The channel's first Send tells the server socket which address the channel uses, and
 * replies are then sent to that address. What arrives is handed to the callback through MainQueue,
 * so nothing is received until the test's own thread pumps the queue.
 */
#include "platform/Udp.h"

#include "platform/Workers.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace Platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// A datagram socket bound to a loopback address, with a short receive timeout.
class Peer {
public:
    explicit Peer(const char* host) {
        // The leading :: is needed because the member named socket hides the system call inside
        // this class.
        socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        address.sin_family = AF_INET;
        inet_pton(AF_INET, host, &address.sin_addr);
        socklen_t size = sizeof address;
        // Makes a lost datagram end in an empty string after five seconds instead of blocking the
        // test.
        const timeval timeout{.tv_sec = 5, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        // The port is still 0 at bind, which lets the system pick a free one. getsockname then
        // writes the chosen port back into address, where Port reads it, so the order of the two
        // calls matters.
        if (bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("Cannot bind a test socket");
        }
    }
    ~Peer() { close(socket); }

    uint16_t Port() const { return ntohs(address.sin_port); }

    /// The next datagram, and where it came from.
    std::string Receive(sockaddr_in& from) {
        char buffer[2048];
        socklen_t size = sizeof from;
        const ssize_t count = recvfrom(socket, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &size);
        // A timeout or error gives an empty string, which can't be told from an empty datagram, so
        // tests should send text.
        return count < 0 ? std::string() : std::string(buffer, static_cast<size_t>(count));
    }

    void SendTo(const sockaddr_in& to, std::string_view text) {
        sendto(socket, text.data(), text.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }

private:
    int socket = -1;
    sockaddr_in address{};
};

// Pumps for the whole time, even once something has arrived, so that a datagram that should not be
// delivered gets its chance to show up.
void PumpFor(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        MainQueue::RunAll();
        std::this_thread::sleep_for(5ms);
    }
}

TEST(UdpTest, TakesDatagramsFromTheServersAddressOnly) {
    Peer server("127.0.0.1");
    // Loopback answers to all of 127.0.0.0/8: another address on the same machine.
    Peer stranger("127.0.0.2");
    std::vector<std::string> received;
    const auto mainThread = std::this_thread::get_id();
    bool offThread = false;
    Udp channel("127.0.0.1", server.Port(), [&](std::string text) {
        // Once set, the flag stays set, so a single callback off the main thread is enough to fail
        // the test.
        offThread = offThread || std::this_thread::get_id() != mainThread;
        received.push_back(std::move(text));
    });

    ASSERT_TRUE(channel.Send("v_cs_udp_init:session:{}"));
    // Receive fills this with the channel's own address, which the other sockets need to reach it.
    sockaddr_in client{};
    ASSERT_EQ(server.Receive(client), "v_cs_udp_init:session:{}");

    // Sent ahead of the server's datagram, so a channel that let it through would show it in the
    // list below.
    stranger.SendTo(client, "s0.3:{\"t\":\"from a stranger\"}");
    server.SendTo(client, "s0.3:{\"t\":\"from the server\"}");
    // A server may answer from another port of its own address.
    Peer otherPort("127.0.0.1");
    otherPort.SendTo(client, "s0.3:{\"t\":\"another port\"}");
    PumpFor(500ms);
    EXPECT_THAT(received, ElementsAre("s0.3:{\"t\":\"from the server\"}", "s0.3:{\"t\":\"another port\"}"));
    EXPECT_FALSE(offThread);
    EXPECT_FALSE(channel.Send(std::string(Udp::MAX_DATAGRAM_BYTES + 1, 'x')));
}

TEST(UdpTest, CallbacksQueuedBeforeTheChannelCloses) {
    Peer server("127.0.0.1");
    int received = 0;
    auto channel = std::make_unique<Udp>("127.0.0.1", server.Port(), [&](std::string) { ++received; });
    ASSERT_TRUE(channel->Send("hello"));
    sockaddr_in client{};
    ASSERT_EQ(server.Receive(client), "hello");
    server.SendTo(client, "late");
    // Gives the datagram time to arrive while nothing pumps the queue. Pumping before the reset
    // would deliver it and defeat the test.
    std::this_thread::sleep_for(300ms);
    channel.reset();
    PumpFor(100ms);
    EXPECT_EQ(received, 0) << "a datagram that arrived before the channel closed is not delivered after it";
}

}  // namespace
}  // namespace Platform

/*
 * Exercises the datagram path between the client and a small server on loopback. Once a session is
 * up, the client sends an init datagram, from which the server learns the address to answer.
 * Answers have the form name, colon, JSON, and reach the message registered under that name. The
 * second test passes texts straight to `Receive` and reads from its result whether they decoded.
 */
#include "net/NetFixture.h"
#include "net/connection/UDPNetworkManager.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Net {
namespace {

class ScUdpCounted : public Message<ScUdpCounted, SCMessage, "s_udp"> {
public:
    // Static, because each datagram is decoded into a new object.
    static inline std::vector<std::string> texts;
    std::string t;
    void OnData() override { texts.push_back(t); }
    DESCRIBE_MESSAGE(ScUdpCounted, (t))
};

/// A datagram server on loopback, standing in for the game server's datagram port.
class LoopbackServer {
public:
    LoopbackServer() {
        // The leading colons are needed because the member `socket` hides the system function.
        socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is left at 0, so the system picks a free one, which getsockname then reads
        // back.
        bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // A receive waits one millisecond at most, so polling it from `RunUntil` does not hold up
        // the frames the client needs in order to send.
        timeval wait{.tv_sec = 0, .tv_usec = 1000};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    }
    ~LoopbackServer() { close(socket); }

    // Remembers the sender in `client`, so a datagram must have been received before `Answer` has
    // anywhere to send. A timeout and an empty datagram both give nullopt, and text beyond 2048
    // bytes is cut off.
    std::optional<std::string> Receive() {
        char buffer[2048];
        socklen_t length = sizeof client;
        const ssize_t count = recvfrom(socket, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&client), &length);
        return count > 0 ? std::optional(std::string(buffer, static_cast<size_t>(count))) : std::nullopt;
    }
    void Answer(const std::string& text) {
        sendto(socket, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&client), sizeof client);
    }

    int port = 0;

private:
    int socket = -1;
    sockaddr_in client{};
};

class UdpPath : public NetTest {};

TEST_F(UdpPath, StartsWithTheSessionAndHandsServerDatagramsToTheirMessages) {
    Net::Register<ScUdpCounted>();
    LoopbackServer server;
    NetMonobehavior::Configure("127.0.0.1", 1, server.port);
    RecordingChannel* channel = nullptr;
    auto session = ActiveSession(channel);

    std::optional<std::string> init;
    // Each poll overwrites `init`, and the loop ends on the first one that holds a datagram.
    ASSERT_TRUE(RunUntil([&] { return (init = server.Receive()).has_value(); }));
    EXPECT_EQ(*init, fmt::format("v_cs_udp_init:{}:{}", session->GetSessionId(), R"({"_id":"","ts":0,"r":0})"));

    // The three bad datagrams go ahead of the good one: no separator, an unknown name, broken
    // JSON. Finding just "hello" afterwards shows that they were skipped and did not stop the
    // receiver.
    server.Answer("s_udp without a separator");
    server.Answer("s_nobody:{}");
    server.Answer("s_udp:{not json");
    server.Answer(R"(s_udp:{"t":"hello"})");
    ASSERT_TRUE(RunUntil([] { return !ScUdpCounted::texts.empty(); }));
    EXPECT_THAT(ScUdpCounted::texts, testing::ElementsAre("hello"));
}

TEST_F(UdpPath, SkipsDatagramsThatDoNotDecode) {
    Net::Register<ScUdpCounted>();
    EXPECT_FALSE(UDPNetworkManager::Receive("no separator"));
    EXPECT_FALSE(UDPNetworkManager::Receive("s_nobody:{}"));
    EXPECT_TRUE(UDPNetworkManager::Receive(R"(s_udp:{"t":"x"})"));
    EXPECT_TRUE(UDPNetworkManager::Receive(R"(s0.3:{"t":"chat"})")) << "the chat is decoded and ignored";
}

}  // namespace
}  // namespace Net

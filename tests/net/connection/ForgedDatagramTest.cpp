/*
 * Looks at the process's own open descriptors to prove that a running session holds no IPv4
 * datagram socket. The first test brings a session up, lists the ports through `DatagramPorts`,
 * sends forged server messages to whatever it finds, and then compares the player's state with the
 * values set beforehand. The second test decodes a chat message directly, with no socket involved.
 * The fixture points the data folder at a temporary one for both.
 */
#include "engine/scene/Scene.h"
#include "net/NetFixture.h"
#include "net/data/Database.h"
#include "net/data/Register.h"
#include "net/data/UserDataManager.h"
#include "net/messages/RoomMessages.h"
#include "platform/Files.h"
#include "platform/TempFolder.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A datagram's sender can be forged, so the game opens no datagram path: with a session up, no datagram socket of
// the game's exists for a forged server message to reach, and one sent to every datagram port the process holds
// changes nothing.
namespace {

using Tavimo::Runtime::Database;
using Veltra::Mosswork::UserData::Data::UserDataManager;

/// The local ports of the datagram sockets this process holds.
std::vector<uint16_t> DatagramPorts() {
    std::vector<uint16_t> ports;
    DIR* folder = opendir("/proc/self/fd");
    // An unreadable folder gives an empty list, the same result as a process with no datagram
    // sockets.
    if (folder == nullptr) {
        return ports;
    }
    while (const dirent* entry = readdir(folder)) {
        const int fd = atoi(entry->d_name);
        int type = 0;
        socklen_t size = sizeof type;
        sockaddr_in address{};
        socklen_t length = sizeof address;
        // The "." and ".." entries become 0 through atoi, so `fd > 2` drops them along with the
        // standard streams. Files, and the descriptor opendir itself holds, fail the getsockopt
        // call. An unbound IPv4 socket is still listed, as port 0.
        if (fd > 2 && getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &size) == 0 && type == SOCK_DGRAM &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 && address.sin_family == AF_INET) {
            ports.push_back(ntohs(address.sin_port));
        }
    }
    closedir(folder);
    return ports;
}

/// Sends `text` from the server's host to a port of this machine.
void SendFromServerHost(uint16_t port, const std::string& text) {
    const int sender = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    sendto(sender, text.data(), text.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    close(sender);
}

class ForgedDatagram : public Net::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        Platform::Files::SetDataFolder(folder.Path());
        Veltra::Mosswork::UserData::Data::Register();
    }
    void TearDown() override {
        // Flushing comes before the base teardown, while the temporary folder still exists:
        // members of the fixture are destroyed after TearDown.
        UserDataManager::Instance().Flush();
        NetTest::TearDown();
    }

    Platform::TempFolder folder;
};

TEST_F(ForgedDatagram, FindsNoPathAndChangesNothing) {
    UserDataManager& manager = UserDataManager::Instance();
    // The values differ from the forged ones, 4321 against 1 and 12 coins against 999999, so an
    // accepted message would show.
    manager.clientData.userInfo.code = 4321;
    Database::SetCoin(12);
    int moves = 0;
    Engine::Tracked listener;
    Net::NetMonobehavior::ServerChangeOrdered.Subscribe(listener, [&moves](const Net::ServerInfo&) { ++moves; });
    Net::NetMonobehavior::Configure("127.0.0.1", 1, false);
    Net::RecordingChannel* channel = nullptr;
    const auto session = ActiveSession(channel);
    Frames(30);

    const std::vector<uint16_t> ports = DatagramPorts();
    // The message is built only on failure, when the list has an element for `front()`. EXPECT
    // rather than ASSERT lets the test go on to the sending loops, which have work only in that
    // case.
    EXPECT_TRUE(ports.empty()) << "a datagram socket is open on port " << ports.front();
    const std::vector<std::string> forged = {
        R"(sc_update_game_data:{"sequence":1,"gameData":{"coin":999999}})",
        R"(sc_new_account:{"code":1,"token":"theirs"})",
        R"(sc_change_server:{"server_ip":"10.9.9.9","server_tcp_port":1,"server_udp_port":1,"server_name":"x"})",
    };
    for (const uint16_t port : ports) {
        for (const std::string& text : forged) {
            SendFromServerHost(port, text);
        }
    }
    RunFor(std::chrono::milliseconds(300));
    EXPECT_EQ(Database::Coin(), 12);
    EXPECT_EQ(manager.clientData.userInfo.code, 4321);
    EXPECT_EQ(moves, 0);
    EXPECT_THAT(channel->Events(), testing::Not(testing::Contains("v_cs_udp_init")));
}

TEST_F(ForgedDatagram, TheServersChatStillDecodesOnTheSessionAndDoesNothing) {
    const std::unique_ptr<Net::SCMessage> chat = Net::MessageRegistry::Decode("s0.3", R"({"id":7,"t":"hi","p":1})");
    // A cast of a null pointer also gives null, so a failed decode stops here before the
    // dereference below.
    ASSERT_NE(dynamic_cast<Net::SCChat*>(chat.get()), nullptr);
    EXPECT_EQ(dynamic_cast<Net::SCChat&>(*chat).t, "hi");
    chat->OnData();
}

}  // namespace

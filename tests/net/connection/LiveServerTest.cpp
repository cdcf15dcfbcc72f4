/*
 * Runs the networking client against real server processes and steps frames until the expected
 * state is reached. Most tests start a server, read its port back, connect, and wait for
 * `SessionActive` before they disturb the link by a kill, a long pause or bad frames. The game
 * server does the handshake itself, while the raw server sends just the frames a test dictates,
 * handshake included. Connection counts are taken from the captured log. The whole suite is
 * skipped when the service process reports something missing.
 */
#include "engine/scene/Scene.h"
#include "net/NetFixture.h"
#include "net/connection/SendMessageWorker.h"
#include "net/messages/SdkMessages.h"
#include "net/session/VFuture.h"
#include "net/session/VSocketIOChannel.h"
#include "platform/ServiceProcess.h"
#include "platform/SocketIo.h"
#include "platform/TempFolder.h"
#include "platform/Time.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Net {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view GAME_SERVER = "tools/local-services/main.js";
constexpr std::string_view RAW_SERVER = "tests/platform/raw-socketio-server.js";

class CsPingWithReply : public Message<CsPingWithReply, CSMessage, "v_ping"> {
public:
    DESCRIBE_MESSAGE(CsPingWithReply, ())
};

/// Asks the bare test server to send frames as they are.
class CsRaw : public Message<CsRaw, CSMessage, "raw"> {
public:
    // Complete socket frames as text, which is why a test can include broken ones.
    std::vector<std::string> frames;
    // Zero in ordinary use; the oversize test sets it to the frame limit plus 16.
    int64_t big = 0;
    DESCRIBE_MESSAGE(CsRaw, (frames, big))
};

class ScCounted : public Message<ScCounted, SCMessage, "sc_counted"> {
public:
    // Static, because each decoded message is a new object. The count is never reset, so the test
    // that uses it expects running totals: 2, then 3.
    static inline int handled = 0;
    void OnData() override { ++handled; }
    DESCRIBE_MESSAGE(ScCounted, ())
};

class LiveServer : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // A skip in SetUp keeps the test body from running, but TearDown still runs, so the base
        // setup has to be done first.
        if (const auto missing = Platform::ServiceProcess::Missing()) {
            GTEST_SKIP() << *missing;
        }
    }

    // With port 0 the port really in use has to be read from `server->Port()`. A restart must pass
    // the old port, because the client is configured just once, and it gets the same data folder
    // as the first run. The new process is created before the old `server` object is released, so
    // the old one must have been killed by then to free the port.
    void StartGameServer(int port = 0) {
        server = std::make_unique<Platform::ServiceProcess>(
            std::string(GAME_SERVER),
            std::vector<std::string>{"--data", folder.Path().string(), "--port", std::to_string(port),
                                     "--ping-interval", "1000", "--ping-timeout", "1000"});
    }

    void Connect(int port) {
        // The address is set before `Instance()`, which creates the manager if there is none yet.
        NetMonobehavior::Configure("127.0.0.1", port, false);
        NetMonobehavior::Instance();
    }

    int Count(std::string_view text) {
        const auto lines = Logged();
        // Counts lines that begin with `text`; a line that has it further in does not count.
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) == 0; }));
    }

    // Declared before `server`, so it is destroyed after it and the process never outlives its
    // data folder.
    Platform::TempFolder folder;
    std::unique_ptr<Platform::ServiceProcess> server;
};

TEST_F(LiveServer, HandshakeStartsTheSessionAndAReplyHandleIsAnswered) {
    StartGameServer();
    Connect(server->Port());
    ASSERT_TRUE(RunUntil([] { return NetMonobehavior::SessionActive(); }));
    ASSERT_NE(SocketClient::Instance().ActiveSession(), nullptr);
    // The socket client and the manager must hold the same session, not two equal ones.
    EXPECT_EQ(SocketClient::Instance().ActiveSession(), NetMonobehavior::Session());

    std::optional<bool> verdict;
    CsPingWithReply ping;
    auto future = ping.Send(VFuture::PROCESSED);
    future->AddActionOnResponse(NetMonobehavior::Instance(),
                                [&](const CSSCResponse& response) { verdict = response.success; });
    // The answer arrives through the stepped frames, so `verdict` stays empty until the callback
    // has run.
    ASSERT_TRUE(RunUntil([&] { return verdict.has_value(); }));
    EXPECT_TRUE(*verdict);
    // An answered future is no longer kept by the manager, so its id must be gone.
    EXPECT_FALSE(VFutureManager::Instance().Has(future->GetMessageId()));
}

TEST_F(LiveServer, ComesBackAfterTheServerIsKilledAndRestarted) {
    StartGameServer();
    const int port = server->Port();
    Connect(port);
    ASSERT_TRUE(RunUntil([] { return NetMonobehavior::SessionActive(); }));
    const auto session = NetMonobehavior::Session();

    server->Kill();
    ASSERT_TRUE(RunUntil([] { return !NetMonobehavior::SessionActive(); }));
    // Read once the session is down, so that earlier lines do not count towards the four allowed
    // below.
    const int dropsBefore = Count("Channel disconnected!");
    // A refused port is tried again at the client's own pace, not once a frame.
    RunFor(3s);
    EXPECT_LE(Count("Channel disconnected!") - dropsBefore, 4);

    StartGameServer(port);
    // No second `Connect` is made: the client has to find the restarted server by its own retries.
    ASSERT_TRUE(RunUntil([] { return NetMonobehavior::SessionActive(); }, 40s));
    EXPECT_EQ(NetMonobehavior::Session(), session) << "the same session comes back with its id";
}

// Pins the pause limit from both sides: 118.9 seconds keep the session, 119 replace it. The
// virtual clock makes the pauses pass at once.
TEST_F(LiveServer, ALongPauseBuildsANewConnection) {
    StartGameServer();
    Connect(server->Port());
    ASSERT_TRUE(RunUntil([] { return NetMonobehavior::SessionActive(); }));
    const auto first = NetMonobehavior::Session();

    Platform::Clock::UseVirtual(Platform::Clock::UtcNow());
    Engine::Scene::BroadcastPause(true);
    Platform::Clock::Advance(Platform::TimeSpan::FromSeconds(118.9));
    Engine::Scene::BroadcastPause(false);
    Frame();
    EXPECT_EQ(NetMonobehavior::Session(), first);
    EXPECT_FALSE(NetMonobehavior::AppIsPause());

    Engine::Scene::BroadcastPause(true);
    Platform::Clock::Advance(Platform::TimeSpan::FromSeconds(119));
    Engine::Scene::BroadcastPause(false);
    // Checked with no frame in between, so the old session must be dropped inside the resume call
    // itself.
    EXPECT_FALSE(NetMonobehavior::SessionActive());
    ASSERT_TRUE(RunUntil([] { return NetMonobehavior::SessionActive(); }));
    EXPECT_NE(NetMonobehavior::Session(), first);
    Platform::Clock::UseReal();
}

TEST_F(LiveServer, MalformedAndOversizedFramesAreDroppedAndTheGameGoesOn) {
    // Without registration the name `sc_counted` would be as unknown as `sc_nobody`, and nothing
    // would be counted.
    Net::Register<ScCounted>();
    server = std::make_unique<Platform::ServiceProcess>(std::string(RAW_SERVER), std::vector<std::string>{});
    Connect(server->Port());
    ASSERT_TRUE(RunUntil([&] { return Count("Channel connected!") == 1; }));
    auto raw = [](std::vector<std::string> frames, int64_t big = 0) {
        CsRaw message;
        message.frames = std::move(frames);
        message.big = big;
        // Goes straight to the channel, since the first call is made before the session is active.
        NetMonobehavior::Session()->GetChannel().SendMessage(message);
    };
    // The raw server sends no handshake of its own, so the test has it send one.
    raw({R"(42["v_sc_init_session",{"state":0}])"});
    ASSERT_TRUE(RunUntil([] { return NetMonobehavior::SessionActive(); }));

    // Two of the eight frames are to be handled, the last two: one carries its payload as JSON
    // text inside a string, the other as an object. Those before are cut short, lack a payload,
    // have null, have a number as `_id`, name an unknown message, or are no packet at all.
    raw({
        R"(42["sc_counted")",
        R"(42["sc_counted"])",
        R"(42["sc_counted",null])",
        R"(42["sc_counted",{"_id":5}])",
        R"(42["sc_nobody",{}])",
        "not a packet",
        R"(42["sc_counted","{\"r\":0}"])",
        R"(42["sc_counted",{}])",
    });
    ASSERT_TRUE(RunUntil([] { return ScCounted::handled == 2; }));
    // Leaves time for a wrongly accepted frame to raise the count past 2.
    RunFor(300ms);
    EXPECT_EQ(ScCounted::handled, 2);
    EXPECT_TRUE(NetMonobehavior::SessionActive());

    // Longer than a frame may be: the link drops, and comes back with the handshake.
    raw({}, static_cast<int64_t>(Platform::SocketIo::MAX_FRAME_BYTES) + 16);
    ASSERT_TRUE(RunUntil([] { return !NetMonobehavior::SessionActive(); }));
    // The second such line in the log belongs to the reconnection; the first came from the start
    // of the test.
    ASSERT_TRUE(RunUntil([&] { return Count("Channel connected!") == 2; }, 20s));
    raw({R"(42["v_sc_init_session",{"state":1}])", R"(42["sc_counted",{}])"});
    ASSERT_TRUE(RunUntil([] { return ScCounted::handled == 3; }));
    EXPECT_TRUE(NetMonobehavior::SessionActive());
}

TEST_F(LiveServer, WithoutAServerNothingHappensAndNothingIsLogged) {
    NetMonobehavior::Configure("", 0, false);
    Engine::Startup::Run(Engine::Startup::Wave::AfterFirstScene);
    Frames(30);
    // These checks must precede the `Instance()` call below, which creates the manager.
    EXPECT_TRUE(NetMonobehavior::IsNull());
    EXPECT_TRUE(SendMessageWorker::IsNull());
    // With no session the message is dropped, and the empty log at the end shows that this happens
    // silently.
    CsPingWithReply().Send();
    // Even a bare manager, made by a caller, stays still.
    NetMonobehavior::Instance();
    Frames(30);
    EXPECT_EQ(NetMonobehavior::Session(), nullptr);
    EXPECT_THAT(Logged(), testing::IsEmpty());
}

}  // namespace
}  // namespace Net

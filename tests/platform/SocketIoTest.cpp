/*
 * These tests run a `SocketIo` client against Node servers started as child processes, and check
 * what its callbacks report. The callbacks arrive through the main thread's queue, so nothing is
 * seen until a test pumps that queue: each server test connects, pumps until the `Recorder` shows
 * the expected state, and then checks the rest. The fixture also collects warnings and exceptions
 * from the log, and fails a test whose callbacks ran on another thread. The last test needs no
 * server and calls the frame reader directly.
 */
#include "platform/SocketIo.h"

#include "ServiceProcess.h"
#include "TempFolder.h"
#include "platform/Log.h"
#include "platform/Workers.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value_from.hpp>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace Platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::ElementsAre;
using testing::IsEmpty;

// An upper bound and not a delay: a wait ends as soon as its condition holds, so a generous value
// costs time only when a test fails.
constexpr auto PATIENCE = 10s;
constexpr std::string_view GAME_SERVER = "tools/local-services/main.js";
// Tests steer this server with "raw" events, which carry the frames it should send or the way it
// should misbehave.
constexpr std::string_view RAW_SERVER = "tests/platform/raw-socketio-server.js";

/// Runs the main thread's queue, as frames would, until `done` or the time is up. Returns `done()`.
bool PumpUntil(const std::function<bool()>& done, Clock::duration limit = PATIENCE) {
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        // Runs before the check, so callbacks delivered in this pass already count.
        MainQueue::RunAll();
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(5ms);
    }
    // Looks once more, since the condition may have come true during the last sleep. It also gives
    // a zero limit one check.
    return done();
}

// The condition never holds, so this pumps for the whole time. It serves to show that something
// does not happen.
void PumpFor(Clock::duration time) {
    PumpUntil([] { return false; }, time);
}

/// What the client told the main thread, and a check that it told it there.
struct Recorder {
    // Taken at construction, so a recorder has to be made on the thread that pumps the queue.
    const std::thread::id mainThread = std::this_thread::get_id();
    int connects = 0;
    std::vector<std::string> disconnects;
    std::vector<std::string> errors;
    std::vector<std::pair<std::string, std::string>> events;
    bool offThread = false;
    std::function<void(const std::string&)> onEvent;

    // The callbacks keep a pointer to this recorder. It must stay where it is and outlive the
    // client, which is why tests declare the recorder first.
    SocketIo::Handlers Handlers() {
        return {
            .connected = [this] { Note(), ++connects; },
            .disconnected = [this](const std::string& reason) { Note(), disconnects.push_back(reason); },
            .event =
                [this](const std::string& name, const std::string& payload) {
                    Note();
                    events.emplace_back(name, payload);
                    // Called after the event is stored, so a hook that disconnects still leaves
                    // its own event in `events`.
                    if (onEvent) {
                        onEvent(name);
                    }
                },
            .error = [this](const std::string& message) { Note(), errors.push_back(message); },
        };
    }

    // Stays true once set, so a single stray callback is still visible in `TearDown`.
    void Note() { offThread = offThread || std::this_thread::get_id() != mainThread; }

    /// The payloads of the events of that name, as parsed JSON.
    std::vector<boost::json::value> Payloads(std::string_view name) const {
        std::vector<boost::json::value> found;
        for (const auto& [event, payload] : events) {
            if (event == name) {
                // `parse` throws on text that is not JSON, an empty payload included, so this
                // suits only events that carry data.
                found.push_back(boost::json::parse(payload));
            }
        }
        return found;
    }
};

std::string Url(int port) {
    return fmt::format("ws://127.0.0.1:{}/tavimo/", port);
}

class SocketIoTest : public testing::Test {
protected:
    void SetUp() override {
        // The skip returns before the listener is installed. `TearDown` runs all the same, and its
        // checks pass on the untouched recorder.
        if (const auto missing = ServiceProcess::Missing()) {
            GTEST_SKIP() << "Needs the local services: " << *missing;
        }
        Log::SetListener([this](Log::Level level, std::string_view text) {
            if (level == Log::Level::Warning) {
                ++warnings;
                // Warnings may come from a thread other than the one that reads them, hence the
                // lock on the text and the atomic count.
                const std::scoped_lock lock(logMutex);
                logged += std::string(text) + "\n";
            }
            if (level == Log::Level::Exception) {
                exceptions.emplace_back(text);
            }
        });
    }
    void TearDown() override {
        // The listener points to this fixture, so it has to be gone before the fixture is. The
        // test's own client and server were destroyed when its body ended.
        Log::SetListener({});
        EXPECT_FALSE(recorder.offThread) << "a callback ran off the main thread";
        EXPECT_THAT(exceptions, IsEmpty());
    }

    // Port 0 lets the system pick a free port, and `ServiceProcess` reads the real one from the
    // program's output. A caller that needs a certain port passes "--port" itself. The data folder
    // belongs to the fixture, so a server restarted within a test gets the same one.
    std::unique_ptr<ServiceProcess> GameServer(std::vector<std::string> arguments = {}, std::string listener = {}) {
        arguments.insert(arguments.end(), {"--data", data.Path().string()});
        if (std::find(arguments.begin(), arguments.end(), "--port") == arguments.end()) {
            arguments.insert(arguments.end(), {"--port", "0"});
        }
        return std::make_unique<ServiceProcess>(std::string(GAME_SERVER), arguments, std::move(listener));
    }

    std::unique_ptr<ServiceProcess> RawServer(std::vector<std::string> arguments = {}) {
        return std::make_unique<ServiceProcess>(std::string(RAW_SERVER), arguments);
    }

    /// Sends the session handshake and waits for its answer, which proves events travel both ways.
    bool RoundTrip(SocketIo& client, const std::string& sessionId) {
        // Counted before sending, so an earlier answer is not taken for the new one: with one
        // answer already recorded, the wait ends at two.
        const size_t before = recorder.Payloads("v_sc_init_session").size();
        // Doubled braces are how fmt writes single ones, so "first" gives
        // {"sessionId":"first","_id":null,"ts":0,"r":0}. The id is not escaped and must hold no
        // quotes.
        const std::string handshake = fmt::format(R"({{"sessionId":"{}","_id":null,"ts":0,"r":0}})", sessionId);
        return client.Emit("v_cs_init_session", handshake) &&
               PumpUntil([&] { return recorder.Payloads("v_sc_init_session").size() > before; });
    }

    // Sends a number and waits for a new echo carrying the same one. If `Emit` refuses, it returns
    // false at once without waiting.
    bool Echo(SocketIo& client, int value) {
        const size_t before = recorder.Payloads("echo").size();
        return client.Emit("echo", fmt::format(R"({{"value":{}}})", value)) && PumpUntil([&] {
                   const auto echoes = recorder.Payloads("echo");
                   return echoes.size() > before && echoes.back().at("value").as_int64() == value;
               });
    }

    TempFolder data;
    Recorder recorder;
    std::atomic<int> warnings = 0;
    std::mutex logMutex;
    std::string logged;
    std::vector<std::string> exceptions;
};

TEST_F(SocketIoTest, ConnectsThroughTheHandshakeAndCarriesEventsBothWays) {
    const auto server = GameServer();
    SocketIo client(recorder.Handlers());
    EXPECT_FALSE(client.Emit("v_ping", "{}")) << "nothing goes out before the server accepted the namespace";
    client.Connect(Url(server->Port()));
    ASSERT_TRUE(PumpUntil([&] { return recorder.connects == 1; })) << fmt::format("{}", recorder.errors);
    EXPECT_TRUE(client.IsConnected());

    ASSERT_TRUE(RoundTrip(client, "first"));
    EXPECT_EQ(recorder.Payloads("v_sc_init_session").back().at("state"), 0);
    ASSERT_TRUE(RoundTrip(client, "first"));
    // The same session id was already used above, so the answer is now 1 where the first handshake
    // got 0.
    EXPECT_EQ(recorder.Payloads("v_sc_init_session").back().at("state"), 1);
    // The text goes out as it was given, with its name written as JSON.
    EXPECT_TRUE(client.Emit("v_ping", R"({"_id":"a \"quoted\" id","ts":0,"r":2})"));
    ASSERT_TRUE(PumpUntil([&] { return recorder.Payloads("cs_sc_response").size() == 1; }));
    EXPECT_EQ(recorder.Payloads("cs_sc_response")[0].at("_id"), "a \"quoted\" id");
    EXPECT_FALSE(client.Emit("v_ping", "{not json")) << "what is no JSON value is refused";
    // Two values in a row are refused too: the payload has to be exactly one JSON value.
    EXPECT_FALSE(client.Emit("v_ping", "{} {}"));

    client.Disconnect();
    EXPECT_FALSE(client.IsConnected());
    // Checked without pumping in between, as `Disconnect` runs the callback before it returns.
    EXPECT_THAT(recorder.disconnects, ElementsAre("io client disconnect"));
    PumpFor(300ms);
    EXPECT_EQ(recorder.connects, 1) << "a disconnected client stays away";
    EXPECT_THAT(recorder.errors, IsEmpty());
}

TEST_F(SocketIoTest, AnsweredPingsKeepTheLinkPastThePingTimeout) {
    // The server drops a client that leaves a ping unanswered for 150 ms; the test waits many times that long.
    const auto server = GameServer({"--ping-interval", "100", "--ping-timeout", "150"});
    SocketIo client(recorder.Handlers());
    client.Connect(Url(server->Port()));
    ASSERT_TRUE(PumpUntil([&] { return recorder.connects == 1; }));
    // With these settings a client that did not answer would be dropped after about 100 + 150 =
    // 250 ms, so two seconds cover many chances to fail.
    PumpFor(2s);
    EXPECT_THAT(recorder.disconnects, IsEmpty());
    EXPECT_EQ(recorder.connects, 1);
    EXPECT_TRUE(RoundTrip(client, "alive"));
}

TEST_F(SocketIoTest, ComesBackAfterTheServerIsKilledAndRestarted) {
    auto server = GameServer();
    // Kept because the new server has to listen where the client goes on looking.
    const int port = server->Port();
    SocketIo client(recorder.Handlers());
    client.Connect(Url(port));
    ASSERT_TRUE(PumpUntil([&] { return recorder.connects == 1; }));

    server->Kill();
    ASSERT_TRUE(PumpUntil([&] { return !recorder.disconnects.empty(); }));
    EXPECT_FALSE(client.IsConnected());
    client.Reconnect();
    EXPECT_FALSE(client.Emit("v_ping", "{}"));
    PumpFor(500ms);

    // `Kill` has waited for the old process to end, so its listening socket is closed by now.
    // Assigning destroys the old object, whose second `Kill` finds nothing left to do.
    server = GameServer({"--port", std::to_string(port)});
    // Longer than the usual patience, since failed attempts in the meantime may have lengthened
    // the wait before the next one.
    ASSERT_TRUE(PumpUntil([&] { return recorder.connects == 2; }, 15s)) << fmt::format("{}", recorder.errors);
    // Attempts that fail while the server is away are errors and not further disconnects, as no
    // link was up to lose.
    EXPECT_THAT(recorder.disconnects, testing::SizeIs(1));
    EXPECT_TRUE(RoundTrip(client, "back"));
}

TEST_F(SocketIoTest, ARefusedPortIsRetriedSlowlyHoweverOftenReconnectIsAsked) {
    // A port that was free a moment ago refuses connections.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    // Binding to port 0 made the system choose, and this call tells which port it chose. The
    // socket never listens.
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
    close(listener);

    // As the session above does, ask for a reconnection after every failure, and on every frame too.
    SocketIo* client = nullptr;
    SocketIo::Handlers handlers = recorder.Handlers();
    // The capture copies the recorder's callback before the assignment replaces it, so `record` is
    // the old callback and not this lambda calling itself.
    handlers.error = [&client, record = handlers.error](const std::string& message) {
        record(message);
        client->Reconnect();
    };
    SocketIo eager(std::move(handlers));
    // Set before `Connect`, so the error callback does not find a null pointer.
    client = &eager;
    eager.Connect(Url(ntohs(address.sin_port)));
    // Attempts after 0 s, about 1 s and about 3 s: the waits grow from 0.5 to 1.5 s, then 1 to 3 s, then 2 to 6 s.
    const auto start = Clock::now();
    PumpUntil(
        [&] {
            eager.Reconnect();
            return false;
        },
        4500ms);
    // With the shortest waits, attempts start at 0, 0.5, 1.5 and 3.5 s, which makes four within
    // 4.5 s. With the longest they start at 0, 1.5 and 4.5 s, so the third may fall outside and
    // two are certain.
    EXPECT_GE(recorder.errors.size(), 2U) << "it keeps trying";
    EXPECT_LE(recorder.errors.size(), 4U) << "it must not spin";
    EXPECT_GE(Clock::now() - start, 4500ms);
    EXPECT_EQ(recorder.connects, 0);
    ASSERT_FALSE(recorder.errors.empty());
    EXPECT_THAT(recorder.errors[0], testing::HasSubstr("Cannot connect to 127.0.0.1:"));
}

TEST_F(SocketIoTest, AServerThatEndsEveryLinkAtOnceIsMetWithTheSameBackOffAsARefusedPort) {
    const auto server = RawServer({"--close-on-connect"});
    SocketIo client(recorder.Handlers());
    client.Connect(Url(server->Port()));
    // Links at about 0, 1, 3 and 7 s: the waits grow as after failed attempts, from 0.5 to 1.5 s, 1 to 3 s and so on,
    // where a link taken as accepted would start the series over and come back every 0.5 to 1.5 s.
    PumpUntil(
        [&] {
            client.Reconnect();
            return false;
        },
        8s);
    EXPECT_GE(recorder.connects, 2) << "it keeps trying";
    // The shortest waits give links at 0, 0.5, 1.5, 3.5 and 7.5 s, five in all. If each link
    // started the series over, even the longest wait of 1.5 s would give six within 8 s, so this
    // bound tells the two apart.
    EXPECT_LE(recorder.connects, 5) << "it must back off";
    EXPECT_EQ(recorder.disconnects.size(), static_cast<size_t>(recorder.connects));
}

TEST_F(SocketIoTest, OverTlsTheCertificateMustChainToATrustedAuthority) {
    // Port 0 again leaves the choice to the system. The listener text selects the TLS line of the
    // output, because the server also announces its plain port.
    const auto server = GameServer({"--tls-port", "0"}, "tls game server ");
    const std::string url = fmt::format("wss://127.0.0.1:{}/tavimo/", server->Port());
    // The setting belongs to the class and not to one client, so it is made before `Connect` and
    // changed again below for the second client.
    SocketIo::TrustCertificates(std::string(SOURCE_FOLDER) + "/tools/local-services/tls/test-ca.pem");
    {
        SocketIo client(recorder.Handlers());
        client.Connect(url);
        ASSERT_TRUE(PumpUntil([&] { return recorder.connects == 1; })) << fmt::format("{}", recorder.errors);
        EXPECT_TRUE(RoundTrip(client, "over-tls"));
    }

    // The same server with only the system's authorities trusted: its certificate is refused, and nothing is sent.
    SocketIo::TrustCertificates("");
    // A recorder of its own, as the fixture's already counts the first client's connection.
    Recorder untrusted;
    SocketIo client(untrusted.Handlers());
    client.Connect(url);
    ASSERT_TRUE(PumpUntil([&] { return !untrusted.errors.empty(); }));
    EXPECT_THAT(untrusted.errors[0], testing::HasSubstr("certificate verify failed"));
    EXPECT_EQ(untrusted.connects, 0);
    EXPECT_FALSE(client.Emit("v_ping", "{}"));
}

TEST_F(SocketIoTest, MalformedFramesAreDroppedAndTheLinkGoesOn) {
    const auto server = RawServer();
    SocketIo client(recorder.Handlers());
    client.Connect(Url(server->Port()));
    ASSERT_TRUE(PumpUntil([&] { return recorder.connects == 1; }));

    // Each entry is sent to the client as one frame. The two that hold a token check that a
    // dropped frame's content stays out of the log.
    const std::vector<std::string> frames = {
        "",                                                  // no packet type
        "9",                                                 // unknown Engine.IO type
        "4",                                                 // a message with no Socket.IO type
        "47[]",                                              // unknown Socket.IO type
        "42",                                                // an event without data
        "42{\"not\":\"a list\"}",                            // data that is no list
        "42[",                                               // broken JSON
        "42[]",                                              // no name
        "42[17,{}]",                                         // a name that is no text
        "42/chat,[\"other\",{}]",                            // another namespace
        "45-[\"binary\",{}]",                                // binary event
        "0{\"pingInterval\":1,\"pingTimeout\":1}",           // a second open packet
        "42" + std::string(40, '[') + std::string(40, ']'),  // nested beyond any message
        R"(42["sc_new_account",{"token":"secret-token")",    // cut short, with a token in it
        R"(4?{"token":"secret-token"})",                     // unknown type, with a token in it
    };
    boost::json::object steer;
    steer["frames"] = boost::json::value_from(frames);
    ASSERT_TRUE(client.Emit("raw", boost::json::serialize(steer)));
    // Also serves as a fence: frames on one link arrive in order, so once the echo is back, the
    // client has been through all the malformed ones.
    ASSERT_TRUE(Echo(client, 1));

    // At least one warning for each frame, which makes 15 here.
    EXPECT_GE(warnings.load(), static_cast<int>(frames.size()));
    {
        const std::scoped_lock lock(logMutex);
        EXPECT_THAT(logged, testing::Not(testing::HasSubstr("secret-token"))) << "what is dropped may hold a token";
    }
    EXPECT_EQ(recorder.events.size(), 1U) << "only the echo was an event";
    // The second open packet names an interval and a timeout of 1 ms each. Had it been taken over,
    // the link would soon have ended with a ping timeout.
    EXPECT_THAT(recorder.disconnects, IsEmpty());
    EXPECT_TRUE(client.IsConnected());
}

TEST_F(SocketIoTest, AnOversizedFrameClosesTheLinkWhichComesBack) {
    const auto server = RawServer();
    SocketIo client(recorder.Handlers());
    client.Connect(Url(server->Port()));
    ASSERT_TRUE(PumpUntil([&] { return recorder.connects == 1; }));

    // Asks for a size one above the limit, the smallest number that is certainly too large.
    ASSERT_TRUE(client.Emit("raw", fmt::format(R"({{"big":{}}})", SocketIo::MAX_FRAME_BYTES + 1)));
    ASSERT_TRUE(PumpUntil([&] { return recorder.connects == 2; }));
    // Exactly one loss, with the reason for a broken transport, and not the one given when the
    // game itself disconnects.
    EXPECT_THAT(recorder.disconnects, ElementsAre("transport error"));
    EXPECT_GE(warnings.load(), 1);
    EXPECT_THAT(recorder.Payloads("big"), IsEmpty());
    EXPECT_TRUE(Echo(client, 2));
}

TEST_F(SocketIoTest, AServerThatStopsPingingCountsAsGone) {
    const auto server = RawServer({"--ping-interval", "200", "--ping-timeout", "200"});
    SocketIo client(recorder.Handlers());
    client.Connect(Url(server->Port()));
    ASSERT_TRUE(PumpUntil([&] { return recorder.connects == 1; }));
    // Interval and timeout add up to 400 ms, so a link that lasts a whole second must have been
    // kept up by pings in between.
    PumpFor(1s);
    ASSERT_THAT(recorder.disconnects, IsEmpty()) << "pings keep it alive";

    ASSERT_TRUE(client.Emit("raw", R"({"silence":true})"));
    ASSERT_TRUE(PumpUntil([&] { return !recorder.disconnects.empty(); }, 3s));
    EXPECT_EQ(recorder.disconnects[0], "ping timeout");
}

TEST_F(SocketIoTest, DisconnectFromInsideAHandlerEndsTheLinkThere) {
    const auto server = RawServer();
    SocketIo client(recorder.Handlers());
    // Starts at -1 to tell a hook that never ran from one that ran and found no disconnect
    // recorded.
    int disconnectsInsideTheHandler = -1;
    recorder.onEvent = [&](const std::string&) {
        client.Disconnect();
        // Read right after `Disconnect` returns, so a callback that was merely queued would leave
        // this at 0. The second call must then add nothing.
        disconnectsInsideTheHandler = static_cast<int>(recorder.disconnects.size());
        client.Disconnect();
    };
    client.Connect(Url(server->Port()));
    ASSERT_TRUE(PumpUntil([&] { return recorder.connects == 1; }));

    // Three events in one burst, so the later two may already be on their way when the first one's
    // handler disconnects.
    ASSERT_TRUE(client.Emit("raw", R"({"frames":["42[\"one\",1]","42[\"two\",2]","42[\"three\",3]"]})"));
    ASSERT_TRUE(PumpUntil([&] { return !recorder.events.empty(); }));
    // As long as the longest first wait of the back-off, 1.5 s, so that an unwanted reconnection
    // has time to show.
    PumpFor(1500ms);
    EXPECT_EQ(disconnectsInsideTheHandler, 1) << "the disconnect callback runs inside Disconnect, once";
    EXPECT_THAT(recorder.disconnects, ElementsAre("io client disconnect"));
    EXPECT_EQ(recorder.events.size(), 1U) << "nothing of the link reaches the game after Disconnect";
    EXPECT_EQ(recorder.connects, 1);
    EXPECT_FALSE(client.IsConnected());

    // The same client connects again when asked.
    recorder.onEvent = nullptr;
    // The hook is cleared before this, or the echo below would disconnect the client again. The
    // recorder keeps counting, so this link is its second.
    client.Connect(Url(server->Port()));
    ASSERT_TRUE(PumpUntil([&] { return recorder.connects == 2; }));
    EXPECT_TRUE(Echo(client, 3));
}

TEST_F(SocketIoTest, AnAddressThatCannotBeReadIsAnError) {
    // Each address breaks one rule: no scheme, a scheme that is not a web socket's, no host, a
    // port above 65535, a letter after the port, and a space after the host.
    for (const std::string url : {"127.0.0.1:1/tavimo/", "ftp://127.0.0.1:1/", "ws://:1/", "ws://127.0.0.1:99999/",
                                  "ws://127.0.0.1:1x/", "ws://127.0.0.1 :1/"}) {
        Recorder one;
        SocketIo client(one.Handlers());
        client.Connect(url);
        EXPECT_TRUE(PumpUntil([&] { return !one.errors.empty(); }, 1s)) << url;
        EXPECT_EQ(one.connects, 0) << url;
    }
}

// The reading alone, without a server: each frame gives its kind and what the link needs from it.
TEST(SocketIoFrameTest, ReadsEveryKindOfFrame) {
    using Kind = SocketIo::Frame::Kind;
    // What `text` holds depends on the kind: the reply to send for a ping, the server's data for a
    // refused connection, the reason for a dropped frame. The byte counts leave out the type
    // digits already read: "45-["binary"]" loses its 4 and counts 12, and "42[17]" loses both
    // digits and counts 4.
    const struct {
        std::string_view frame;
        Kind kind;
        std::string_view text;
    } cases[] = {
        {"1", Kind::Close, ""},
        {"2probe", Kind::Ping, "3probe"},
        {"3", Kind::Ignored, ""},
        {"6", Kind::Ignored, ""},
        {"40{\"sid\":\"a\"}", Kind::Connect, ""},
        {"40/,{}", Kind::Connect, ""},
        {"41", Kind::ServerDisconnect, ""},
        {"43", Kind::Ignored, ""},
        {"44{\"message\":\"no\"}", Kind::ConnectError, "{\"message\":\"no\"}"},
        {"", Kind::Dropped, "a frame of 0 bytes of an unknown type"},
        {"4", Kind::Dropped, "a packet of 0 bytes of an unknown or binary type"},
        {"45-[\"binary\"]", Kind::Dropped, "a packet of 12 bytes of an unknown or binary type"},
        {"40/chat,", Kind::Dropped, "a packet for another namespace"},
        {"42[17]", Kind::Dropped, "an event of 4 bytes that is not a list starting with its name"},
    };
    for (const auto& [frame, kind, text] : cases) {
        const SocketIo::Frame read = SocketIo::Read(frame);
        EXPECT_EQ(read.kind, kind) << frame;
        EXPECT_EQ(read.text, text) << frame;
    }

    // Read from the left: 4 is a message, 2 an event, "/," the default namespace and 7 an
    // acknowledgement number. Then comes the list, whose first item is the name and whose second
    // is the payload. The third, "more", is left out.
    const SocketIo::Frame event = SocketIo::Read(R"(42/,7["sc_login",{"a":1},"more"])");
    ASSERT_EQ(event.kind, Kind::Event);
    EXPECT_EQ(event.name, "sc_login");
    EXPECT_EQ(event.payload, R"({"a":1})");
    // An event with nothing after its name is valid and has an empty payload.
    EXPECT_EQ(SocketIo::Read(R"(42["ping"])").payload, "");

    const SocketIo::Frame open = SocketIo::Read(R"(0{"pingInterval":25000,"pingTimeout":20000})");
    ASSERT_EQ(open.kind, Kind::Open);
    EXPECT_EQ(open.pingInterval, 25000);
    EXPECT_EQ(open.pingTimeout, 20000);
    const SocketIo::Frame huge = SocketIo::Read(R"(0{"pingInterval":9223372036854775807,"pingTimeout":9e18})");
    // The largest 64-bit value is cut to the limit instead of being taken as it stands.
    EXPECT_EQ(huge.pingInterval, SocketIo::MAX_PING_MILLISECONDS);
    EXPECT_EQ(huge.pingTimeout, 0) << "a number with a fraction or exponent is no whole number";
    // Missing, broken, negative or quoted numbers still give an open packet, with 0 in place of
    // each value that could not be used.
    for (const std::string_view bad : {"0", "0{", R"(0{"pingInterval":-5,"pingTimeout":"1"})"}) {
        const SocketIo::Frame read = SocketIo::Read(bad);
        EXPECT_EQ(read.kind, Kind::Open) << bad;
        EXPECT_EQ(read.pingInterval, 0) << bad;
        EXPECT_EQ(read.pingTimeout, 0) << bad;
    }
}

}  // namespace
}  // namespace Platform

#pragma once

#include "engine/routines/Routine.h"
#include "engine/signals/Notice.h"
#include "framework/singletons/Singleton.h"
#include "net/messages/VMessage.h"
#include "platform/Time.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Net {

class VSession;

/// Where the game server is. The address comes from the settings; none is built in.
struct NetworkConstant {
    static constexpr std::string_view CONTEXT = "tavimo";
    /// The game server's Socket.IO port, unless the settings name another.
    static constexpr int PORT = 11116;
};

/// Where the server ordered the client to go.
struct ServerInfo {
    std::string server_ip;
    int server_tcp_port = 0;
    int server_udp_port = 0;
    std::string server_name;

    DESCRIBE(ServerInfo, (), (server_ip, server_tcp_port, server_udp_port, server_name))
};

/// The server's order to move to another server.
class ScChangeServer : public Message<ScChangeServer, SCMessage, "sc_change_server"> {
public:
    std::string server_ip;
    int server_tcp_port = 0;
    int server_udp_port = 0;
    std::string server_name;

    void OnData() override;

    DESCRIBE_MESSAGE(ScChangeServer, (server_ip, server_tcp_port, server_udp_port, server_name))
};

/// The connection to the game server, kept across scene loads: it connects once started, holds the flag that
/// every sender reads, builds a new connection after a long pause and on the server's order, and runs the
/// session's routines. Without a configured server it does nothing at all, and logs nothing.
///
/// Recovery from a drop is the channel's own: the Socket.IO client reconnects at its own pace, so a refused port
/// costs one attempt every few seconds however often a reconnection is asked for.
class NetMonobehavior : public SingletonDontDestroy<NetMonobehavior> {
public:
    /// Game time between connection attempts while none has been made.
    static constexpr float POLL_SECONDS = 0.1f;
    /// A pause at least this long tears the connection down and builds a new one on resume.
    static constexpr double RECONNECT_PAUSE_SECONDS = 119;
    /// A pause longer than this clears its marks one frame after the resume; a shorter one at once.
    static constexpr double SHORT_PAUSE_SECONDS = 1.5;
    static constexpr float NO_PAUSE = -0.1f;
    static constexpr std::string_view KEY_SERVER = "key_server_info";

    /// The server to connect to; an empty address means offline, a port of 0 the game server's own. `secure` speaks
    /// TLS, with the server's certificate checked; without it the login token travels in the clear. Set before the
    /// component starts.
    static void Configure(std::string serverIp, int serverPort, bool secure);
    static bool Configured();
    /// wss://HOST:PORT/tavimo/ (ws:// when not secure), or empty when offline.
    static std::string Uri();
    static const std::string& ServerIp();

    /// A session is active: sending is allowed.
    static bool SessionActive() { return sessionActive; }
    /// No usable connection; a new one is being obtained.
    static bool Reconnecting() { return reconnecting; }
    /// Sets `SessionActive` to `active` and `Reconnecting` to the opposite.
    static void SetActiveSession(bool active);
    /// How many times a session has become active: what was sent before the latest became active may have been
    /// lost with the connection, and will not be answered.
    static int64_t Activations() { return activations; }
    static float TimePause() { return timePause; }
    static bool AppIsPause() { return appIsPause; }

    /// The current session, if any.
    static const std::shared_ptr<VSession>& Session() { return session; }

    /// The server ordered a move: what to keep of it and the login token to forget are the player data's. Raised
    /// before the connection is closed.
    static inline Engine::Notice<ServerInfo> ServerChangeOrdered;
    /// A session has become active, the first or a new one after the connection was lost; what must hold on the
    /// server for as long as the player is connected (a joined room, say) is asked for again here.
    static inline Engine::Notice<> SessionActivated;
    /// The active session has gone; answers to what was sent on it will not come.
    static inline Engine::Notice<> SessionLost;

    /// Makes a channel and a session and starts them. False, and nothing made, when offline.
    bool ConnectedToServer();
    /// Tears the connection down and polls for a new one; once per outage.
    void ReConect();
    /// Closes the current session and polls for a new one.
    void DisconnectServer();
    void OnChangeServer(const ScChangeServer& message);

    /// Drops the connection at once, without a word to the server, and forgets the flags.
    /// Runs at quit; tests call it between cases.
    static void Shutdown();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    Engine::Routine StartAfterFrame();
    Engine::Routine ReConectToServer();
    Engine::Routine ReForcusApp();
    void BeginPoll();
    void Retire();

    static inline std::shared_ptr<VSession> session;
    static inline bool sessionActive = false;
    static inline int64_t activations = 0;
    static inline bool reconnecting = true;
    static inline bool appIsPause = false;
    static inline float timePause = NO_PAUSE;

    Platform::DateTime timePauseSpan;
    Engine::RoutineHandle poll;
    Engine::RoutineHandle refocus;
    /// Sessions taken down, possibly from inside their own handlers; freed on the next frame.
    std::vector<std::shared_ptr<VSession>> retired;
};

}  // namespace Net

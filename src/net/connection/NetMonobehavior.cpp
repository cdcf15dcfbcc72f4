/*
 * Runs the game connection as a cycle: a polling routine calls ConnectedToServer() until it has
 * started a session, and ReConect() or DisconnectServer() starts the polling again. The session
 * and its flags are static, while the routines and the retired sessions belong to the component.
 * SetActiveSession() turns changes of the active flag into notices, and OnPause() decides from the
 * length of a pause whether the connection is rebuilt.
 */
#include "net/connection/NetMonobehavior.h"

#include "engine/scene/Time.h"
#include "net/session/VFuture.h"
#include "net/session/VSession.h"
#include "net/session/VSocketIOChannel.h"
#include "platform/Log.h"

namespace Net {
namespace {

struct Address {
    std::string ip;
    int port = 0;
    bool secure = true;
};

Address& Server() {
    static Address address;
    return address;
}

}  // namespace

void ScChangeServer::OnData() {
    NetMonobehavior::Instance().OnChangeServer(*this);
}

void NetMonobehavior::Configure(std::string serverIp, int serverPort, bool secure) {
    Server() = {std::move(serverIp), serverPort > 0 ? serverPort : NetworkConstant::PORT, secure};
}

bool NetMonobehavior::Configured() {
    return !Server().ip.empty() && Server().port > 0;
}

std::string NetMonobehavior::Uri() {
    if (!Configured()) {
        return {};
    }
    return fmt::format("{}://{}:{}/{}/", Server().secure ? "wss" : "ws", Server().ip, Server().port,
                       NetworkConstant::CONTEXT);
}

const std::string& NetMonobehavior::ServerIp() {
    return Server().ip;
}

void NetMonobehavior::SetActiveSession(bool active) {
    const bool was = sessionActive;
    if (active && !was) {
        ++activations;
    }
    sessionActive = active;
    reconnecting = !active;
    // Notices go out after the counter and both flags are set, so handlers see the new state. Only
    // a change raises one: true, true, false gives one SessionActivated, one SessionLost and one
    // activation.
    if (active && !was) {
        SessionActivated();
    } else if (!active && was) {
        SessionLost();
    }
}

void NetMonobehavior::OnCreate() {
    SingletonDontDestroy<NetMonobehavior>::OnCreate();
    // The pause marks are static, so an instance already destroyed must not reset them.
    if (Destroyed()) {
        return;
    }
    appIsPause = false;
    timePause = NO_PAUSE;
}

void NetMonobehavior::OnStart() {
    if (Configured()) {
        StartRoutine(StartAfterFrame());
    }
}

void NetMonobehavior::OnUpdate() {
    retired.clear();
}

void NetMonobehavior::OnQuit() {
    Shutdown();
}

Engine::Routine NetMonobehavior::StartAfterFrame() {
    co_await Engine::EndOfFrame();
    BeginPoll();
}

void NetMonobehavior::BeginPoll() {
    // Stopping the previous routine first keeps two polls from each building a session.
    poll.Stop();
    poll = StartRoutine(ReConectToServer());
}

Engine::Routine NetMonobehavior::ReConectToServer() {
    for (;;) {
        co_await Engine::Seconds(POLL_SECONDS);
        bool connected = false;
        try {
            connected = ConnectedToServer();
        } catch (const std::exception& error) {
            Platform::Log::Warning("Cannot connect to the game server yet: {}", error.what());
        }
        // True means that a session was started, not that the server has answered.
        if (connected) {
            co_return;
        }
    }
}

bool NetMonobehavior::ConnectedToServer() {
    if (!Configured()) {
        return false;
    }
    Retire();
    session = std::make_shared<VSession>(std::make_unique<VSocketIOChannel>(Uri()));
    session->AddListener(std::make_shared<NetListener>());
    session->GetChannel().Start();
    session->Start();
    VFutureManager::Instance().Start();
    return true;
}

void NetMonobehavior::Retire() {
    if (session) {
        retired.push_back(std::move(session));
        session = nullptr;
    }
}

void NetMonobehavior::ReConect() {
    // The flag stays set until SetActiveSession(true), so repeated calls during one outage do
    // nothing.
    if (reconnecting) {
        return;
    }
    reconnecting = true;
    if (session) {
        session->GetChannel().Disconnect();
        session->RemoveAllListeners();
    }
    Retire();
    poll.Stop();
    refocus.Stop();
    timePause = NO_PAUSE;
    Engine::Time::SetScale(1);
    appIsPause = false;
    BeginPoll();
}

void NetMonobehavior::DisconnectServer() {
    if (session) {
        session->Close();
    }
    BeginPoll();
}

void NetMonobehavior::OnChangeServer(const ScChangeServer& message) {
    ServerChangeOrdered(
        ServerInfo{message.server_ip, message.server_tcp_port, message.server_udp_port, message.server_name});
    DisconnectServer();
}

void NetMonobehavior::OnPause(bool paused) {
    if (reconnecting) {
        return;
    }
    if (paused) {
        // A clearing routine left from the last resume would otherwise wipe the mark set below.
        refocus.Stop();
        timePause = NO_PAUSE;
        timePauseSpan = Platform::Clock::Now();
        appIsPause = true;
        return;
    }
    if (!appIsPause || !Configured()) {
        return;
    }
    timePause = static_cast<float>((Platform::Clock::Now() - timePauseSpan).TotalSeconds());
    // A pause of 119 s or more reconnects, one of 30 s keeps its marks until the frame ends, and
    // one of exactly 1.5 s clears them here.
    if (timePause >= RECONNECT_PAUSE_SECONDS) {
        ReConect();
    } else if (timePause > SHORT_PAUSE_SECONDS) {
        refocus.Stop();
        refocus = StartRoutine(ReForcusApp());
    } else {
        timePause = NO_PAUSE;
        appIsPause = false;
    }
}

Engine::Routine NetMonobehavior::ReForcusApp() {
    co_await Engine::EndOfFrame();
    appIsPause = false;
    timePause = NO_PAUSE;
}

void NetMonobehavior::Shutdown() {
    if (session) {
        session->RemoveAllListeners();
    }
    session = nullptr;
    SocketClient::Instance().SetActiveSession(nullptr);
    // Set directly rather than through SetActiveSession(), so no SessionLost is raised. With
    // `reconnecting` true, later OnPause() and ReConect() calls return at once.
    sessionActive = false;
    reconnecting = true;
    appIsPause = false;
    timePause = NO_PAUSE;
    if (!IsNull()) {
        Instance().retired.clear();
    }
}

}  // namespace Net

#pragma once

#include "engine/routines/Routine.h"
#include "engine/signals/Notice.h"
#include "net/messages/VMessage.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Net {

class VChannel;
class VFuture;
class VSession;

/// Observers of a session, called in the order added.
class ISessionListener {
public:
    virtual ~ISessionListener() = default;
    virtual void OnChannelConnected(VSession& session) = 0;
    virtual void OnChannelDisconnected(VSession& session) = 0;
    virtual void OnTimeout(VSession& session) = 0;
    virtual void OnNewSession(VSession& session) = 0;
    virtual void OnContinueCurrentSession(VSession& session) = 0;
    virtual void onFirstSession(VSession& session) = 0;
};

/// Makes each session that starts the one that client messages go through.
class NetListener : public ISessionListener {
public:
    void OnChannelConnected(VSession&) override {}
    void OnChannelDisconnected(VSession&) override {}
    void OnTimeout(VSession&) override {}
    void OnNewSession(VSession&) override {}
    void OnContinueCurrentSession(VSession&) override {}
    void onFirstSession(VSession& session) override;
};

/// One logical session with the game server over one channel: the handshake, the permission to send (the
/// connection manager's `SessionActive`), acknowledgements, the server's close order and the keep-alive ping.
///
/// Every connect sends the handshake with the same session id, also when the channel connects while a session is
/// still marked active: that mark is cleared first, so the server's reply starts the session again.
class VSession : public std::enable_shared_from_this<VSession> {
public:
    /// Seconds of real time between pings while the session lives.
    static constexpr float PING_INTERVAL_SECONDS = 5;

    /// Raised as a session starts, just before it is marked active: the player data starts its login wait here.
    static inline Engine::Notice<> LoginWaitRequested;

    /// Sets the channel's session to this one. The channel lives as long as the session.
    explicit VSession(std::unique_ptr<VChannel> channel);
    virtual ~VSession();
    VSession(const VSession&) = delete;
    VSession& operator=(const VSession&) = delete;

    virtual void OnChannelConnected();
    virtual void OnChannelDisconnected();
    /// A decoded server message other than the handshake reply: the close order, else acknowledgement and
    /// `OnData` in the order its `r` asks for.
    virtual void OnMessage(SCMessage& message);
    /// To the channel while the session is active; dropped otherwise.
    virtual void Send(const VMessage& message);
    virtual void SetTimeout(int /*seconds*/) {}
    /// The server's handshake reply: the session starts.
    virtual void NewSession();
    /// Starts the ping loop on the connection manager.
    virtual void Start();
    virtual void ContinueCurrentSession();
    virtual void Close();

    void Send(const VMessage& message, bool important);
    /// See `CSMessage::Send(future, timeOut)`; `message` gets its `_id` and `r` here.
    std::shared_ptr<VFuture> Send(VMessage& message, const std::shared_ptr<VFuture>& future,
                                  int timeOut = CSMessage::DEFAULT_TIMEOUT_SECONDS);

    bool IsActive() const;
    VChannel& GetChannel() const { return *channel; }
    const std::string& GetSessionId() const { return sessionId; }
    bool ForceDisconnected() const { return forceDisconnected; }
    size_t ImportantQueueSize() const { return importantQueue.size(); }

    const std::vector<std::shared_ptr<ISessionListener>>& getListeners() const { return listeners; }
    void AddListener(std::shared_ptr<ISessionListener> listener);
    void RemoveListener(const std::shared_ptr<ISessionListener>& listener);
    void RemoveAllListeners();

    /// A new GUID in its 36-character text form, lower-case hex grouped 8-4-4-4-12.
    static std::string NewGuid();

private:
    Engine::Routine PingLoop();

    std::unique_ptr<VChannel> channel;
    std::vector<std::shared_ptr<ISessionListener>> listeners;
    std::string sessionId;
    bool forceDisconnected = false;
    std::deque<std::unique_ptr<VMessage>> importantQueue;
    Engine::RoutineHandle ping;
};

/// Holds the session that client messages go through: the newest one that started. With none, sends do nothing
/// and the handle-returning ones still return a registered handle.
class SocketClient {
public:
    static SocketClient& Instance();

    void SetActiveSession(std::shared_ptr<VSession> session) { activeSession = std::move(session); }
    const std::shared_ptr<VSession>& ActiveSession() const { return activeSession; }

    void Send(const VMessage& message);
    void Send(const VMessage& message, bool important);
    std::shared_ptr<VFuture> Send(VMessage& message, const std::shared_ptr<VFuture>& future,
                                  int timeOut = CSMessage::DEFAULT_TIMEOUT_SECONDS);
    /// Empty without an active session.
    std::string GetSessionId() const;

private:
    std::shared_ptr<VSession> activeSession;
};

}  // namespace Net

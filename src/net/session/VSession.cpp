/*
 * Runs the session protocol on top of a channel. A connect sends the handshake; its reply arrives
 * in `NewSession`, which tells the listeners and then sets the active mark that opens the `Send`
 * methods. A disconnect clears the mark and asks for a reconnect unless the server ordered the
 * close. `NetListener` hands the started session to `SocketClient`, through which client code
 * sends without knowing the session. The mark is kept by the connection manager, not by the
 * session object.
 */
#include "net/session/VSession.h"

#include "net/connection/NetMonobehavior.h"
#include "net/messages/SdkMessages.h"
#include "net/session/VChannel.h"
#include "net/session/VFuture.h"
#include "platform/Log.h"

#include <algorithm>
#include <random>

namespace Net {
namespace {

/// Gives the message a fresh id and the mode that the handle names, and registers a handle for it.
void PrepareReply(VMessage& message, const std::shared_ptr<VFuture>& future) {
    // Compared by pointer; any other handle, or null, leaves `r` as the message had it.
    if (future == VFuture::RECEIVED) {
        message.r = VMessage::ACK_ON_RECEIPT;
    } else if (future == VFuture::PROCESSED) {
        message.r = VMessage::ACK_AFTER_HANDLING;
    }
    message._id = VSession::NewGuid();
}

std::shared_ptr<VFuture> Register(const VMessage& message, int timeOut) {
    // Dereferences `_id`, so `PrepareReply` must have run on the message first.
    auto handle = std::make_shared<VFuture>(*message._id, timeOut);
    VFutureManager::Instance().Put(*message._id, handle);
    return handle;
}

}  // namespace

void NetListener::onFirstSession(VSession& session) {
    // `shared_from_this` requires that the session is already owned by a `shared_ptr`.
    SocketClient::Instance().SetActiveSession(session.shared_from_this());
}

VSession::VSession(std::unique_ptr<VChannel> channel) : channel(std::move(channel)), sessionId(NewGuid()) {
    this->channel->SetSession(this);
}

VSession::~VSession() {
    // The ping loop runs on the connection manager and uses this session, so it has to stop before
    // the members go.
    ping.Stop();
    // The channel is destroyed after this body; with no session set, events it raises while
    // closing are ignored instead of reaching a half-destroyed object.
    channel->SetSession(nullptr);
}

void VSession::OnChannelConnected() {
    Platform::Log::Info("Channel connected!");
    try {
        // A connect while still marked active means the drop went unseen: the mark goes, and the handshake starts
        // the session again.
        if (NetMonobehavior::SessionActive()) {
            NetMonobehavior::SetActiveSession(false);
        }
        // Goes straight to the channel, since `Send` drops everything until the reply to this very
        // message has activated the session.
        channel->SendMessage(CSInitSession(sessionId));
    } catch (const std::exception& error) {
        Platform::Log::Warning("Channel not ready! {}", error.what());
    }
}

void VSession::OnChannelDisconnected() {
    Platform::Log::Info("Channel disconnected!");
    NetMonobehavior::SetActiveSession(false);
    if (!forceDisconnected) {
        channel->Reconnect();
    }
}

void VSession::OnMessage(SCMessage& message) {
    if (dynamic_cast<SCCloseSession*>(&message)) {
        // Set before the disconnect, because the disconnect handler can run inside that call and
        // would otherwise ask for a reconnect.
        forceDisconnected = true;
        channel->Disconnect();
        return;
    }
    // Acknowledgements pass through `Send`, so they are dropped while the session is inactive.
    const auto acknowledge = [&] { Send(CSSCResponse(message._id.value_or(""), true, "", "")); };
    if (message.r == VMessage::ACK_ON_RECEIPT) {
        acknowledge();
    }
    message.OnData();
    // Not reached when `OnData` throws: the server then gets no acknowledgement in this mode,
    // while one sent on receipt has already gone out.
    if (message.r == VMessage::ACK_AFTER_HANDLING) {
        acknowledge();
    }
}

void VSession::Send(const VMessage& message) {
    if (NetMonobehavior::SessionActive()) {
        channel->SendMessage(message);
    }
}

void VSession::Send(const VMessage& message, bool important) {
    // Unlike the one-argument form, this one also refuses to send after the server's close order.
    if (!NetMonobehavior::SessionActive() || forceDisconnected) {
        return;
    }
    if (important) {
        // The queue owns a clone, because the caller's message may be gone after this call.
        importantQueue.push_back(message.Clone());
    }
    channel->SendMessage(message);
}

// The handle is registered even if the inactive session dropped the message, so the caller can
// attach a callback either way; an unanswered one leaves the expiry table through the sweep.
std::shared_ptr<VFuture> VSession::Send(VMessage& message, const std::shared_ptr<VFuture>& future, int timeOut) {
    PrepareReply(message, future);
    Send(message);
    return Register(message, timeOut);
}

void VSession::NewSession() {
    Platform::Log::Info("new session");
    importantQueue.clear();
    // Lifts an earlier close order, so that later drops ask for a reconnect again.
    forceDisconnected = false;
    // A listener may remove itself.
    const auto called = listeners;
    for (const auto& listener : called) {
        Platform::Log::Info("session id: {}", sessionId);
        // Called before `OnNewSession`, so once `NetListener` has run, `SocketClient` already
        // points at this session.
        listener->onFirstSession(*this);
        listener->OnNewSession(*this);
        LoginWaitRequested();
    }
    // Set after the loop: while the mark is clear, what a listener sends through the session from
    // these callbacks is dropped.
    NetMonobehavior::SetActiveSession(true);
}

void VSession::Start() {
    // Stopping the old loop first keeps a repeated `Start` from leaving two loops pinging.
    ping.Stop();
    ping = NetMonobehavior::Instance().StartRoutine(PingLoop());
}

// The loop keeps running across drops; its pings are discarded by `Send` while the session is
// inactive and resume with the next activation.
Engine::Routine VSession::PingLoop() {
    for (;;) {
        Send(VPing());
        co_await Engine::RealSeconds(PING_INTERVAL_SECONDS);
    }
}

void VSession::ContinueCurrentSession() {
    // Iterates over a copy, so a listener may add or remove listeners from its callback.
    const auto called = listeners;
    for (const auto& listener : called) {
        listener->OnContinueCurrentSession(*this);
    }
}

void VSession::Close() {
    channel->Disconnect();
}

bool VSession::IsActive() const {
    return NetMonobehavior::Session() != nullptr && NetMonobehavior::SessionActive();
}

void VSession::AddListener(std::shared_ptr<ISessionListener> listener) {
    listeners.push_back(std::move(listener));
}

void VSession::RemoveListener(const std::shared_ptr<ISessionListener>& listener) {
    std::erase(listeners, listener);
}

void VSession::RemoveAllListeners() {
    listeners.clear();
}

std::string VSession::NewGuid() {
    // Ids only need to be unique, not secret; the game's seeded generator would repeat them across equal runs.
    static std::mt19937_64 generator(std::random_device{}());
    std::uniform_int_distribution<int> digit(0, 15);
    static constexpr std::string_view HEX = "0123456789abcdef";
    std::string id;
    // The groups give 8+4+4+4+12 = 32 digits, and a dash before each group but the first adds 4,
    // which makes 36 characters.
    for (const int group : {8, 4, 4, 4, 12}) {
        if (!id.empty()) {
            id += '-';
        }
        for (int i = 0; i < group; ++i) {
            id += HEX[static_cast<size_t>(digit(generator))];
        }
    }
    return id;
}

SocketClient& SocketClient::Instance() {
    static SocketClient instance;
    return instance;
}

void SocketClient::Send(const VMessage& message) {
    // Passing false selects the two-argument form: nothing is queued, but the close order is
    // respected.
    if (activeSession) {
        activeSession->Send(message, false);
    }
}

void SocketClient::Send(const VMessage& message, bool important) {
    if (activeSession) {
        activeSession->Send(message, important);
    }
}

std::shared_ptr<VFuture> SocketClient::Send(VMessage& message, const std::shared_ptr<VFuture>& future, int timeOut) {
    if (activeSession) {
        return activeSession->Send(message, future, timeOut);
    }
    // Without a session nothing is sent, yet the message still needs its id here, since `Register`
    // files the handle under it.
    PrepareReply(message, future);
    return Register(message, timeOut);
}

std::string SocketClient::GetSessionId() const {
    return activeSession ? activeSession->GetSessionId() : std::string();
}

}  // namespace Net

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

/// A Socket.IO 4 client on the root namespace, over WebSocket only, with text events only; over TLS for wss://.
///
/// The network runs on a thread of its own and every callback runs on the main thread, through MainQueue, so a frame
/// never waits for the network. Connect keeps the link up until Disconnect: after a failed attempt or a drop the
/// client tries again by itself. It waits FIRST_RETRY_SECONDS before the first retry and twice as long before each
/// further one, up to MAX_RETRY_SECONDS, each wait randomised by RETRY_RANDOMNESS of its length; a link that the
/// server accepted and kept for STABLE_LINK_SECONDS starts the series over. Nothing shortens a wait, neither
/// Reconnect nor a new Connect, so a caller that asks for a reconnection on every disconnect cannot turn a refused
/// port, or a server that ends every link at once, into a busy loop. The back-off belongs to the object: keep one
/// client for one server.
///
/// Over TLS the server's certificate must chain to an authority of the system's or of `TrustCertificates`, and must
/// name the host of the URL; a link that fails either check is refused as a failed attempt.
///
/// The server's pings are answered; a server that stays silent for its ping interval and ping timeout counts as
/// gone. A frame that is no packet this client knows is logged as a warning and dropped, and the link goes on. A frame
/// over MAX_FRAME_BYTES closes the link, which then comes back as after any drop.
class SocketIo {
public:
    static constexpr double FIRST_RETRY_SECONDS = 1;
    static constexpr double MAX_RETRY_SECONDS = 5;
    static constexpr double RETRY_RANDOMNESS = 0.5;
    /// A link that ends sooner than this after it began counts as a failed attempt for the back-off.
    static constexpr double STABLE_LINK_SECONDS = 30;
    /// From the start of an attempt until the server has accepted the namespace.
    static constexpr double CONNECT_TIMEOUT_SECONDS = 20;
    static constexpr size_t MAX_FRAME_BYTES = 4 * 1024 * 1024;
    /// A day: longer ping times are taken as this, so that their sum stays a duration the clock can hold.
    static constexpr int64_t MAX_PING_MILLISECONDS = 24 * 60 * 60 * 1000;

    struct Handlers {
        /// The server accepted the namespace: events reach it from now on.
        std::function<void()> connected;
        /// A link that had called `connected` has ended. The reasons are Socket.IO's: "io client disconnect" (from
        /// Disconnect), "io server disconnect" (the server closed the socket), "transport close", "transport error"
        /// and "ping timeout".
        std::function<void(const std::string& reason)> disconnected;
        /// `payload` is the JSON text of the argument after the name, or empty when the event has none.
        std::function<void(const std::string& name, const std::string& payload)> event;
        /// An attempt failed before the server accepted the namespace, or the server refused it.
        std::function<void(const std::string& message)> error;
    };

    explicit SocketIo(Handlers handlers);
    /// Drops the link at once, without a word to the server and without callbacks; those already queued do not run.
    ~SocketIo();
    SocketIo(const SocketIo&) = delete;
    SocketIo& operator=(const SocketIo&) = delete;

    /// A PEM file of certificate authorities trusted besides the system's, by the clients made after the call; empty
    /// trusts only the system's. For a server with a certificate of its own, such as the local services' test one.
    static void TrustCertificates(std::string pemFile);

    /// Starts keeping a link to `url`: ws://HOST:PORT/PATH/ (http:// is read alike), or wss:// (https://) over TLS. The
    /// Engine.IO query is added when the URL has none. A link in progress is first ended as by Disconnect. A URL that
    /// cannot be read calls `error` on a later frame and nothing else.
    void Connect(const std::string& url);
    /// After the server closed the socket or refused the namespace, the client waits for this call before it tries
    /// again (and then still keeps its back-off). Anywhere else it does nothing.
    void Reconnect();
    /// Ends the link and stops retrying until the next Connect. When the link was connected, `disconnected` runs
    /// before this returns; no other callback of this link runs afterwards. Safe from inside any callback.
    void Disconnect();
    /// Sends the event `42[event, payload]` with `jsonText` as its one argument. False, and nothing sent, unless
    /// connected or when `jsonText` is not one JSON value. An event handed over just as the link drops is lost.
    bool Emit(std::string_view event, std::string_view jsonText);
    /// From `connected` until `disconnected` or Disconnect, as the main thread has been told.
    bool IsConnected() const;

    /// What one text frame from the server says, read without regard to the link's state.
    struct Frame {
        enum class Kind {
            Open,              // the Engine.IO handshake
            Close,             // the server ends the transport
            Ping,              // to be answered with `text`
            Ignored,           // a pong, a no-op, or an acknowledgement
            Connect,           // the server accepted the namespace
            ServerDisconnect,  // the server ended the namespace
            Event,
            ConnectError,  // the server refused the namespace; `text` is its reason
            Dropped,       // not for this client; `text` says why, for the log
        };
        Kind kind = Kind::Dropped;
        /// Open: in milliseconds, 0 unless the server gave a positive whole number, and at most MAX_PING_MILLISECONDS.
        int64_t pingInterval = 0;
        int64_t pingTimeout = 0;
        std::string text;
        /// Event: its name, and the JSON text of the argument after the name or empty when there is none.
        std::string name;
        std::string payload;
    };
    /// Any text at all gives a Frame; nothing here throws.
    static Frame Read(std::string_view text);

private:
    struct Core;

    std::shared_ptr<Core> core;
};

}  // namespace Platform

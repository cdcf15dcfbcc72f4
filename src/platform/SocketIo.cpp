/*
 * Keeps a Socket.IO link to one server over a WebSocket, retrying with growing waits, and reports
 * to the caller's handlers. The public methods belong to the main thread and post their work to an
 * io_context that one network thread runs. There Start spawns Keep, which runs one Attempt after
 * another, and each attempt reads frames, decodes them with SocketIo::Read and acts on them in
 * Handle. Results travel back through Deliver, stamped with the generation of the Connect they
 * belong to, so that callbacks queued before a later Connect or Disconnect are dropped. A Run is
 * touched on the network thread alone, which is why it needs no lock.
 */
#include "platform/SocketIo.h"

#include "platform/Log.h"
#include "platform/Workers.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <variant>

namespace Platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using ErrorCode = boost::system::error_code;
namespace ssl = asio::ssl;
using PlainStream = websocket::stream<beast::tcp_stream>;
using TlsStream = websocket::stream<ssl::stream<beast::tcp_stream>>;
/// The link of one attempt, plain or over TLS as its address says.
using Stream = std::variant<std::shared_ptr<PlainStream>, std::shared_ptr<TlsStream>>;
using SteadyClock = std::chrono::steady_clock;

// EIO=4 asks for revision 4 of the Engine.IO protocol, in which the server pings and the client
// answers; transport=websocket skips the long-polling start.
constexpr std::string_view ENGINE_QUERY = "EIO=4&transport=websocket";
constexpr std::string_view DEFAULT_PORT = "80";
constexpr std::string_view DEFAULT_TLS_PORT = "443";

/// Enough doublings to reach any cap; more would only overflow.
constexpr int MAX_COUNTED_FAILURES = 30;
/// How long the server may take to answer our close frame before the socket is simply dropped.
constexpr double CLOSE_WAIT_SECONDS = 2;

// What TrustCertificates named, read by each client as it is made.
std::mutex trustedMutex;
// Guarded by trustedMutex. A change reaches only clients made afterwards, since each reads it
// once, while building its TLS context.
std::string trustedFile;

/// Drops the socket under the link at once.
void CloseSocket(const Stream& stream) {
    // Closing the lowest layer makes the pending operations on the link fail, which is what wakes
    // the coroutines waiting on it. The stream must hold a link already: before the first attempt
    // the variant holds a null pointer.
    std::visit([](const auto& link) { beast::get_lowest_layer(*link).close(); }, stream);
}

SteadyClock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
}

// Makes co_await put its outcome into `error` instead of throwing. Each completed operation
// overwrites the variable, with success too, so it must be looked at before the next await.
auto Into(ErrorCode& error) {
    return asio::redirect_error(asio::use_awaitable, error);
}

/// Logs what escapes a coroutine: its loop then ends, which must not pass unseen.
void OnCoroutineEnd(const std::exception_ptr& escaped) {
    // The pointer is null when the coroutine simply ran to its end.
    if (!escaped) {
        return;
    }
    try {
        std::rethrow_exception(escaped);
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}

// Warnings name what was dropped by its size only: a message may carry a login token.

struct Address {
    std::string host;
    std::string port;
    // Path and query as the WebSocket handshake sends them: begins with a slash and names the
    // Engine.IO revision.
    std::string target;
    bool secure = false;
};

// Splits a server address, or gives nothing when it cannot be used. After a ws scheme,
// "h:81/x?a=1" gives host "h", port "81" and target "/x?a=1&EIO=4&transport=websocket".
std::optional<Address> ParseUrl(std::string_view url) {
    size_t start = 0;
    bool secure = false;
    // None of these is the start of another, so at most one matches and their order does not
    // matter. `start` stays 0 when none does.
    for (const std::string_view scheme : {"ws://", "http://", "wss://", "https://"}) {
        if (url.starts_with(scheme)) {
            start = scheme.size();
            secure = scheme.starts_with("wss") || scheme.starts_with("https");
        }
    }
    // White space would break up the HTTP request line that the target is written into.
    if (start == 0 || url.find_first_of(" \t\r\n") != std::string_view::npos) {
        return std::nullopt;
    }
    // Without a path or query the search gives npos; capping it at the size keeps the substr for
    // `rest` below from throwing.
    const size_t authorityEnd = std::min(url.find_first_of("/?", start), url.size());
    const std::string_view authority = url.substr(start, authorityEnd - start);
    Address address;
    address.secure = secure;
    // A bracketed IPv6 address holds colons of its own.
    const size_t closing = authority.starts_with('[') ? authority.find(']') : 0;
    // An opening bracket without its closing one. A `closing` of 0 means there was no bracket at
    // all.
    if (closing == std::string_view::npos) {
        return std::nullopt;
    }
    // Searching from the closing bracket skips the colons inside it. In "[a::b]:81" `closing` is 5
    // and `colon` 6, so the host becomes "a::b" and the port "81".
    const size_t colon = authority.find(':', closing);
    address.host = authority.substr(0, colon);
    if (closing > 0) {
        address.host = address.host.substr(1, closing - 1);
    }
    // The default applies only when there is no colon; "h:" leaves an empty port, which is refused
    // below.
    address.port =
        colon == std::string_view::npos ? (secure ? DEFAULT_TLS_PORT : DEFAULT_PORT) : authority.substr(colon + 1);
    // At most five digits, so that std::stoi below can neither throw nor overflow; "99999" passes
    // here and falls to the range check.
    const bool numeric =
        !address.port.empty() && address.port.size() <= 5 &&
        std::all_of(address.port.begin(), address.port.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (address.host.empty() || !numeric || std::stoi(address.port) == 0 || std::stoi(address.port) > 65535) {
        return std::nullopt;
    }
    std::string_view rest = url.substr(authorityEnd);
    // The rest may be empty or start at the question mark: "" becomes "/", and "?a=1" becomes
    // "/?a=1".
    address.target = rest.starts_with('/') ? std::string(rest) : "/" + std::string(rest);
    // An address that names its own revision is left as it is, transport included.
    if (address.target.find("EIO=") == std::string::npos) {
        address.target += address.target.find('?') == std::string::npos ? "?" : "&";
        address.target += ENGINE_QUERY;
    }
    return address;
}

/// What follows a Socket.IO packet type when the namespace is the root one: the rest of the packet, or nothing for
/// another namespace.
std::optional<std::string_view> InRootNamespace(std::string_view packet) {
    // A packet for the root namespace normally leaves the name out, but "/,[1]" is legal too and
    // gives "[1]". "/chat,[1]" gives nothing, and a lone "/" gives an empty rest.
    if (!packet.starts_with('/')) {
        return packet;
    }
    const size_t comma = packet.find(',');
    if (packet.substr(0, comma) != "/") {
        return std::nullopt;
    }
    return comma == std::string_view::npos ? std::string_view() : packet.substr(comma + 1);
}

}  // namespace

/// One Connect: the attempts it makes until Disconnect, and the state of the attempt in progress.
struct Run {
    Run(asio::io_context& io, uint64_t generation, Address address)
        : generation(generation), address(std::move(address)), wait(io), deadline(io) {}

    // Core::generation as the Connect behind this run set it; it stamps each callback the run
    // delivers.
    const uint64_t generation;
    const Address address;
    /// The back-off between attempts, and the wait for Reconnect after the server ended the socket.
    asio::steady_timer wait;
    // Set by Stop and not cleared again: a later Connect makes a new Run. Coroutines check it
    // after their awaits, as Stop can run while they are suspended.
    bool stopped = false;
    // The server ended or refused the namespace, so Keep makes no new attempt until Reconnect
    // clears this.
    bool parked = false;

    Stream stream;
    /// Counts the attempts, so that a deadline armed for an earlier stream leaves a later one alone.
    uint64_t streamNumber = 0;
    /// Closes the stream when the server stays silent too long.
    asio::steady_timer deadline;
    // Tells a socket closed by our own deadline from one the network broke, since both reach the
    // reader as a plain error.
    bool timedOut = false;
    // `opened` follows the server's Engine.IO open packet, `ready` its acceptance of the
    // namespace; events pass only after the second.
    bool opened = false;
    bool ready = false;
    SteadyClock::duration silenceLimit{};
    /// Set once this side decided to end the attempt.
    std::string endReason;
    // Frames waiting for Write. A WebSocket stream allows one write at a time, so Send starts a
    // writer only while `writing` is false.
    std::deque<std::string> outbox;
    bool writing = false;
    bool closeWhenSent = false;
};

/// Checks the server's certificate against the system's authorities and those that TrustCertificates named, and its
/// name against the host; TLS 1.2 at least.
ssl::context MakeTlsContext() {
    ssl::context context(ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    context.set_verify_mode(ssl::verify_peer);
    // Authorities that cannot be read are logged and not fatal. Peer verification stays on, so a
    // server whose authority was not loaded is refused at the handshake.
    ErrorCode error;
    context.set_default_verify_paths(error);
    if (error) {
        Log::Warning("TLS: the system's certificate authorities cannot be read: {}", error.message());
    }
    std::string file;
    {
        // The name is copied out so that the file is read without holding the lock.
        const std::scoped_lock lock(trustedMutex);
        file = trustedFile;
    }
    if (!file.empty()) {
        context.load_verify_file(file, error);
        if (error) {
            Log::Warning("TLS: the certificate authorities of {} cannot be read: {}", file, error.message());
        }
    }
    return context;
}

// The client's state, split between two threads. Tasks posted to `io` use a raw pointer to it,
// which holds because the destructor joins the network thread before any member goes; callbacks
// queued for the main thread hold a weak pointer instead.
struct SocketIo::Core : std::enable_shared_from_this<Core> {
    explicit Core(Handlers handlers)
        : handlers(std::move(handlers)), tls(MakeTlsContext()), thread([this] { io.run(); }) {}
    ~Core() {
        // io.stop makes run() return without finishing what is queued, so a goodbye posted just
        // before destruction may not be sent. The join must come before the members are destroyed,
        // as the thread uses them.
        work.reset();
        io.stop();
        if (thread.joinable()) {
            thread.join();
        }
    }

    // Main thread.
    Handlers handlers;
    /// Raised by Connect, Disconnect and destruction: a callback posted for an older value is dropped.
    uint64_t generation = 0;
    // The main thread's view of the link. It trails Run::ready by the time a callback spends in
    // the queue, and Disconnect clears it at once.
    bool connected = false;

    // Network thread.
    asio::io_context io;
    ssl::context tls;
    // Keeps io.run() from returning while there is no work, which would end the network thread
    // before the first Connect.
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    std::shared_ptr<Run> run;
    // Empty until the first attempt has ended, so that one starts without a wait. This and
    // `failures` live here and not in Run, so that Disconnect followed by Connect does not skip
    // the back-off.
    std::optional<SteadyClock::time_point> lastEnd;
    int failures = 0;
    std::mt19937 random{std::random_device{}()};

    // Started last, once the rest is built.
    std::thread thread;

    // Queues `action` for the main thread. The generation is compared when the action runs, not
    // when it is queued: an event stamped 6 is dropped if Disconnect has raised the count to 7
    // meanwhile. The locked pointer keeps the Core alive should a handler destroy the client.
    void Deliver(uint64_t from, std::function<void(Core&)> action) {
        MainQueue::Post([weak = weak_from_this(), from, action = std::move(action)] {
            if (const auto self = weak.lock(); self && self->generation == from) {
                action(*self);
            }
        });
    }

    void DeliverError(uint64_t from, std::string message) {
        Deliver(from, [message = std::move(message)](Core& core) {
            if (core.handlers.error) {
                core.handlers.error(message);
            }
        });
    }

    // The rest runs on the network thread.

    void Start(uint64_t from, Address address) {
        if (run) {
            Stop(run);
        }
        // The former run lives on through the pointers its coroutines hold, and closes its link
        // while the new one starts.
        run = std::make_shared<Run>(io, from, std::move(address));
        asio::co_spawn(io, Keep(run), OnCoroutineEnd);
    }

    // Ends a run for good. The flag is set before the timer is cancelled, so that Keep, woken from
    // its back-off or from being parked, finds it and leaves its loop.
    void Stop(const std::shared_ptr<Run>& stopping) {
        stopping->stopped = true;
        stopping->parked = false;
        stopping->wait.cancel();
        // No attempt has begun, so there is no link to close.
        if (stopping->streamNumber == 0) {
            return;
        }
        if (stopping->ready) {
            // "41" is an Engine.IO message (4) holding a Socket.IO disconnect (1). It is queued
            // first, and Close then waits until it has been written.
            Send(stopping, "41");
            Close(stopping, "io client disconnect");
        } else {
            // The server has not accepted the namespace, so there is nothing to take leave of.
            CloseSocket(stopping->stream);
        }
    }

    // The wait doubles with each failure: 0 or 1 failures give FIRST_RETRY_SECONDS, 3 give four
    // times that. The random factor comes after the cap, so a wait can exceed MAX_RETRY_SECONDS by
    // that share; it keeps many clients from returning at the same moment.
    SteadyClock::duration RetryDelay() {
        const double doubled = FIRST_RETRY_SECONDS * std::pow(2.0, std::max(0, failures - 1));
        std::uniform_real_distribution<double> spread(1 - RETRY_RANDOMNESS, 1 + RETRY_RANDOMNESS);
        return Seconds(std::min(doubled, MAX_RETRY_SECONDS) * spread(random));
    }

    // The loop of one run: wait, attempt, count the result, and stay parked if the server asked
    // for it.
    asio::awaitable<void> Keep(std::shared_ptr<Run> kept) {
        ErrorCode ignored;
        while (!kept->stopped) {
            if (lastEnd) {
                // Counted from the end of the last attempt, even one of an earlier run; if that
                // moment has passed already, the timer fires at once.
                kept->wait.expires_at(*lastEnd + RetryDelay());
                co_await kept->wait.async_wait(Into(ignored));
                if (kept->stopped) {
                    break;
                }
            }
            const SteadyClock::time_point began = SteadyClock::now();
            const bool accepted =
                kept->address.secure ? co_await Attempt<TlsStream>(kept) : co_await Attempt<PlainStream>(kept);
            lastEnd = SteadyClock::now();
            // A link the server ends soon after accepting it is a failure too: the series of waits goes on, so a
            // server that closes every link at once is not met with a new one, and a new login, each second.
            const bool lasted = *lastEnd - began >= Seconds(STABLE_LINK_SECONDS);
            failures = accepted && lasted ? 0 : std::min(failures + 1, MAX_COUNTED_FAILURES);
            // Waits without end until Stop or Reconnect cancels the timer. After Reconnect the
            // loop starts over, so what remains of the back-off still applies.
            while (kept->parked && !kept->stopped) {
                kept->wait.expires_at(SteadyClock::time_point::max());
                co_await kept->wait.async_wait(Into(ignored));
            }
        }
    }

    template <class Link>
    std::shared_ptr<Link> MakeStream() {
        if constexpr (std::is_same_v<Link, TlsStream>) {
            return std::make_shared<Link>(io, tls);
        } else {
            return std::make_shared<Link>(io);
        }
    }

    /// One connection, from resolving the host until it ends. Returns whether the server accepted the namespace.
    template <class Link>
    asio::awaitable<bool> Attempt(std::shared_ptr<Run> attempt) {
        const std::shared_ptr<Link> stream = MakeStream<Link>();
        // Stored in the run so that Stop, Send and the deadline can reach the link while this
        // coroutine is suspended.
        attempt->stream = stream;
        // Must come before Arm, which remembers the number of the stream it watches.
        ++attempt->streamNumber;
        attempt->timedOut = attempt->opened = attempt->ready = attempt->writing = attempt->closeWhenSent = false;
        attempt->endReason.clear();
        attempt->outbox.clear();
        const Address& address = attempt->address;
        // The steps below do not renew this deadline. Read first moves it on a text frame that
        // follows the open packet, so resolving, both handshakes and the open packet share one
        // allowance.
        Arm(attempt, Seconds(CONNECT_TIMEOUT_SECONDS));

        ErrorCode error;
        asio::ip::tcp::resolver resolver(io);
        const auto endpoints = co_await resolver.async_resolve(address.host, address.port, Into(error));
        // Closing the socket does not cancel the resolver, so without the check on `stopped` a
        // stopped attempt would go on to connect.
        if (!error && !attempt->stopped) {
            co_await beast::get_lowest_layer(*stream).async_connect(endpoints, Into(error));
        }
        if constexpr (std::is_same_v<Link, TlsStream>) {
            if (!error && !attempt->stopped) {
                auto& layer = stream->next_layer();
                // The name goes out for servers that keep several certificates, and the certificate must carry it.
                if (!SSL_set_tlsext_host_name(layer.native_handle(), address.host.c_str())) {
                    // Turns OpenSSL's error into an ErrorCode, so that this failure takes the same
                    // way out as the others.
                    error = ErrorCode(static_cast<int>(::ERR_get_error()), asio::error::get_ssl_category());
                }
                layer.set_verify_callback(ssl::host_name_verification(address.host));
                if (!error) {
                    co_await layer.async_handshake(ssl::stream_base::client, Into(error));
                }
                // Silent when this side closed the socket itself, as the handshake error then says
                // nothing about the certificate.
                if (error && !attempt->stopped && !attempt->timedOut) {
                    // Said once an attempt, at the back-off's pace: a certificate that is refused must not pass unseen.
                    Log::Warning("TLS: the link to {}:{} is refused: {}", address.host, address.port, error.message());
                }
            }
        }
        if (!error && !attempt->stopped) {
            // Turns off the TCP stream's own timer, and the options below the WebSocket's idle
            // one: from here the run's deadline watches for silence, by the times the server
            // names.
            beast::get_lowest_layer(*stream).expires_never();
            websocket::stream_base::timeout timeouts{};
            timeouts.handshake_timeout = Seconds(CONNECT_TIMEOUT_SECONDS);
            timeouts.idle_timeout = websocket::stream_base::none();
            timeouts.keep_alive_pings = false;
            stream->set_option(timeouts);
            stream->read_message_max(MAX_FRAME_BYTES);
            co_await stream->async_handshake(address.host + ":" + address.port, address.target, Into(error));
        }
        std::string reason;
        if (!error && !attempt->stopped) {
            reason = co_await Read(attempt, stream);
        } else if (!attempt->stopped) {
            reason = attempt->timedOut ? "timed out" : error.message();
        }
        attempt->deadline.cancel();
        beast::get_lowest_layer(*stream).close();
        // True also for a link that was accepted and lost later; `ready` stays set until the next
        // attempt resets it.
        const bool accepted = attempt->ready;
        if (accepted) {
            // After Disconnect the generation check drops this one, as Disconnect has told the
            // handler itself.
            Deliver(attempt->generation, [reason](Core& core) {
                core.connected = false;
                if (core.handlers.disconnected) {
                    core.handlers.disconnected(reason);
                }
            });
        } else if (!attempt->stopped) {
            DeliverError(attempt->generation,
                         fmt::format("Cannot connect to {}:{}: {}", address.host, address.port, reason));
        }
        co_return accepted;
    }

    /// Reads frames until the link ends. Returns why it ended.
    template <class Link>
    asio::awaitable<std::string> Read(std::shared_ptr<Run> attempt, std::shared_ptr<Link> stream) {
        // async_read appends to the buffer, so it has to be cleared after each frame, or the next
        // one would be joined to the last.
        beast::flat_buffer buffer;
        ErrorCode error;
        while (true) {
            co_await stream->async_read(buffer, Into(error));
            if (error) {
                break;
            }
            if (!stream->got_text()) {
                Log::Warning("Socket.IO: dropped a binary frame of {} bytes", buffer.size());
                buffer.clear();
                continue;
            }
            const std::string text = beast::buffers_to_string(buffer.data());
            buffer.clear();
            // Any text frame counts as a sign of life, not pings alone. Before the open packet the
            // limit is unknown, and the connect deadline goes on.
            if (attempt->opened) {
                Arm(attempt, attempt->silenceLimit);
            }
            Handle(attempt, text);
        }
        if (error == websocket::error::message_too_big) {
            Log::Warning("Socket.IO: dropped a frame over {} bytes and closed the link", MAX_FRAME_BYTES);
        }
        // The order matters: a close or timeout from this side also ends the read with an error,
        // so our own reasons are tried before the error is interpreted.
        if (!attempt->endReason.empty()) {
            co_return attempt->endReason;
        }
        if (attempt->timedOut) {
            co_return attempt->ready ? "ping timeout" : "timed out";
        }
        if (error == websocket::error::closed || error == asio::error::eof || error == asio::error::connection_reset) {
            co_return "transport close";
        }
        co_return "transport error";
    }

    void Handle(const std::shared_ptr<Run>& attempt, const std::string& text) {
        using Kind = Frame::Kind;
        // Qualified because Core has a Read of its own, the coroutine that calls this.
        Frame frame = SocketIo::Read(text);
        if (frame.kind == Kind::Open) {
            Open(attempt, frame);
        } else if (!attempt->opened) {
            Log::Warning("Socket.IO: dropped a frame that came before the open packet");
        } else if (frame.kind == Kind::Close) {
            Close(attempt, "transport close");
        } else if (frame.kind == Kind::Ping) {
            // The text is the finished answer already: SocketIo::Read turned the ping into its
            // pong.
            Send(attempt, std::move(frame.text));
        } else if (frame.kind == Kind::Connect) {
            if (attempt->ready) {
                return;
            }
            attempt->ready = true;
            Deliver(attempt->generation, [](Core& core) {
                core.connected = true;
                if (core.handlers.connected) {
                    core.handlers.connected();
                }
            });
        } else if (frame.kind == Kind::ServerDisconnect) {
            // Set before the link closes, so that Keep finds it when the attempt returns and waits
            // for Reconnect instead of retrying.
            attempt->parked = true;
            Close(attempt, "io server disconnect");
        } else if (frame.kind == Kind::Event) {
            Event(attempt, std::move(frame));
        } else if (frame.kind == Kind::ConnectError) {
            attempt->parked = true;
            DeliverError(attempt->generation, fmt::format("The server refused the connection: {:.200}", frame.text));
            Close(attempt, "transport close");
        } else if (frame.kind == Kind::Dropped) {
            Log::Warning("Socket.IO: dropped {}", frame.text);
        }
    }

    void Open(const std::shared_ptr<Run>& attempt, const Frame& frame) {
        if (attempt->opened) {
            Log::Warning("Socket.IO: dropped a second open packet");
            return;
        }
        // Missing, negative and non-integer values all arrive here as 0. Without both times there
        // would be no limit for the server's silence.
        if (frame.pingInterval <= 0 || frame.pingTimeout <= 0) {
            Log::Warning("Socket.IO: the server's open packet names no ping interval and timeout");
            Close(attempt, "transport error");
            return;
        }
        attempt->opened = true;
        // A ping is due each interval and may be late by the timeout: 25000 and 20000 give 45
        // seconds of allowed silence.
        attempt->silenceLimit = std::chrono::milliseconds(frame.pingInterval + frame.pingTimeout);
        // Asks for the root namespace: message (4), connect (0). The server's answer arrives as
        // Kind::Connect and makes the attempt ready.
        Send(attempt, "40");
    }

    void Event(const std::shared_ptr<Run>& attempt, Frame frame) {
        if (!attempt->ready) {
            Log::Warning("Socket.IO: dropped an event that came before the namespace was accepted");
            return;
        }
        Deliver(attempt->generation, [name = std::move(frame.name), payload = std::move(frame.payload)](Core& core) {
            if (core.handlers.event) {
                core.handlers.event(name, payload);
            }
        });
    }

    void Send(const std::shared_ptr<Run>& attempt, std::string frame) {
        attempt->outbox.push_back(std::move(frame));
        if (!attempt->writing) {
            attempt->writing = true;
            std::visit([&](const auto& link) { asio::co_spawn(io, Write(attempt, link), OnCoroutineEnd); },
                       attempt->stream);
        }
    }

    template <class Link>
    asio::awaitable<void> Write(std::shared_ptr<Run> attempt, std::shared_ptr<Link> stream) {
        ErrorCode error;
        // Comparing the variants compares the link pointers. A newer attempt empties and refills
        // the same outbox, and its frames must not go out on this old link.
        while (!error && Stream(stream) == attempt->stream && !attempt->outbox.empty()) {
            // Moved into a local because the bytes must stay in place until the write completes,
            // while Send may change the queue.
            const std::string frame = std::move(attempt->outbox.front());
            attempt->outbox.pop_front();
            stream->text(true);
            co_await stream->async_write(asio::buffer(frame), Into(error));
        }
        // A newer attempt has its own writer.
        if (Stream(stream) != attempt->stream) {
            co_return;
        }
        // Nothing is awaited between the loop's last test and this line, so a Send cannot slip in
        // between and leave its frame without a writer.
        attempt->writing = false;
        // Close found this writer busy and left the close frame to it.
        if (attempt->closeWhenSent && !error) {
            co_await stream->async_close(websocket::close_code::normal, Into(error));
        }
    }

    /// Ends the attempt from this side with a close frame, once what is queued has been sent.
    void Close(const std::shared_ptr<Run>& attempt, std::string reason) {
        // The first reason stands; a later call changes nothing.
        if (!attempt->endReason.empty()) {
            return;
        }
        attempt->endReason = std::move(reason);
        Arm(attempt, Seconds(CLOSE_WAIT_SECONDS));
        // A close frame must not be started while a write is under way, so Write sends it after
        // the last queued frame.
        if (attempt->writing) {
            attempt->closeWhenSent = true;
            return;
        }
        std::visit(
            [&](const auto& link) {
                // The lambda is passed without being called: co_spawn then keeps it, and the
                // `link` it captures, alive for as long as the coroutine runs.
                asio::co_spawn(
                    io,
                    [link]() -> asio::awaitable<void> {
                        ErrorCode ignored;
                        co_await link->async_close(websocket::close_code::normal, Into(ignored));
                    },
                    OnCoroutineEnd);
            },
            attempt->stream);
    }

    /// Drops the stream unless something arrives, or the attempt ends, within `limit`.
    void Arm(const std::shared_ptr<Run>& attempt, SteadyClock::duration limit) {
        // Setting a new expiry cancels the wait before it, whose handler then gets an error and
        // returns; so each call replaces the former deadline.
        attempt->deadline.expires_after(limit);
        attempt->deadline.async_wait([attempt, number = attempt->streamNumber](const ErrorCode& error) {
            if (error || number != attempt->streamNumber) {
                return;
            }
            // Set before the socket closes, so that the coroutine woken by the closing can tell
            // why.
            attempt->timedOut = true;
            CloseSocket(attempt->stream);
        });
    }
};

namespace {

// Sets no kind and so relies on the default one of Frame. The text is worded to follow "dropped"
// in the log and gives sizes, not contents.
SocketIo::Frame Dropped(std::string why) {
    SocketIo::Frame frame;
    frame.text = std::move(why);
    return frame;
}

SocketIo::Frame OfKind(SocketIo::Frame::Kind kind) {
    SocketIo::Frame frame;
    frame.kind = kind;
    return frame;
}

// Does not fail: a body that is not a JSON object gives 0 for both times, which Core::Open
// refuses.
SocketIo::Frame ReadOpen(std::string_view body) {
    SocketIo::Frame frame = OfKind(SocketIo::Frame::Kind::Open);
    ErrorCode error;
    const boost::json::value open = boost::json::parse(body, error);
    const boost::json::object* fields = error ? nullptr : open.if_object();
    const auto Milliseconds = [fields](std::string_view key) -> int64_t {
        const boost::json::value* value = fields == nullptr ? nullptr : fields->if_contains(key);
        // The upper bound keeps the sum of both times small. A number written with a fraction,
        // such as 25000.0, is not an int64 and counts as missing.
        return value != nullptr && value->is_int64()
                   ? std::clamp<int64_t>(value->get_int64(), 0, SocketIo::MAX_PING_MILLISECONDS)
                   : 0;
    };
    frame.pingInterval = Milliseconds("pingInterval");
    frame.pingTimeout = Milliseconds("pingTimeout");
    return frame;
}

// Reads the list behind an event packet: 12["move",{"x":1},5] gives the name "move" and the
// payload {"x":1}. Arguments after the first are left out, and without any the payload is empty. A
// body of digits alone becomes empty and is dropped.
SocketIo::Frame ReadEvent(std::string_view body) {
    // An acknowledgement id may stand before the data; this client never answers one.
    body.remove_prefix(std::min(body.find_first_not_of("0123456789"), body.size()));
    ErrorCode error;
    const boost::json::value data = boost::json::parse(body, error);
    const boost::json::array* arguments = error ? nullptr : data.if_array();
    if (arguments == nullptr || arguments->empty() || !arguments->front().is_string()) {
        return Dropped(fmt::format("an event of {} bytes that is not a list starting with its name", body.size()));
    }
    SocketIo::Frame frame = OfKind(SocketIo::Frame::Kind::Event);
    frame.name = std::string(arguments->front().get_string());
    frame.payload = arguments->size() > 1 ? boost::json::serialize((*arguments)[1]) : std::string();
    return frame;
}

SocketIo::Frame ReadMessage(std::string_view packet) {
    using Kind = SocketIo::Frame::Kind;
    // The blank stands for an empty packet and falls to the default case; substr below needs the
    // same care, as it throws when asked to start past the end.
    const char type = packet.empty() ? ' ' : packet[0];
    const std::optional<std::string_view> body = InRootNamespace(packet.substr(packet.empty() ? 0 : 1));
    if (!body) {
        return Dropped("a packet for another namespace");
    }
    switch (type) {
    case '0':
        return OfKind(Kind::Connect);
    case '1':
        return OfKind(Kind::ServerDisconnect);
    case '2':
        return ReadEvent(*body);
    case '3':
        return OfKind(Kind::Ignored);
    case '4': {
        SocketIo::Frame frame = OfKind(Kind::ConnectError);
        frame.text = std::string(*body);
        return frame;
    }
    default:
        return Dropped(fmt::format("a packet of {} bytes of an unknown or binary type", packet.size()));
    }
}

}  // namespace

// Decodes one text frame without touching any state. The first digit is the Engine.IO type, and
// for a message the second is the Socket.IO type: 42["hi",1] goes through ReadMessage to ReadEvent
// and gives the event "hi" with payload 1.
SocketIo::Frame SocketIo::Read(std::string_view text) {
    const char type = text.empty() ? ' ' : text[0];
    switch (type) {
    case '0':
        return ReadOpen(text.substr(1));
    case '1':
        return OfKind(Frame::Kind::Close);
    case '2': {
        Frame frame = OfKind(Frame::Kind::Ping);
        // A pong repeats what the ping carried: "2abc" is answered with "3abc".
        frame.text = "3" + std::string(text.substr(1));
        return frame;
    }
    // A pong and a no-op, neither of which needs an answer.
    case '3':
    case '6':
        return OfKind(Frame::Kind::Ignored);
    case '4':
        return ReadMessage(text.substr(1));
    default:
        return Dropped(fmt::format("a frame of {} bytes of an unknown type", text.size()));
    }
}

SocketIo::SocketIo(Handlers handlers) : core(std::make_shared<Core>(std::move(handlers))) {}

SocketIo::~SocketIo() {
    // Drops the callbacks still queued, even if a running one holds the Core for a moment longer.
    // Releasing the last pointer then joins the network thread.
    ++core->generation;
}

void SocketIo::Connect(const std::string& url) {
    // Ends the present run first, and calls its disconnected handler before anything of the new
    // one begins.
    Disconnect();
    // From generation 4, Disconnect goes to 5 and this to 6. The stop it posted covers runs up to
    // 4 and is queued ahead of Start, so it cannot hit the new run.
    const uint64_t generation = ++core->generation;
    std::optional<Address> address = ParseUrl(url);
    if (!address) {
        // Goes through the queue like other errors, so the handler does not run inside Connect.
        core->DeliverError(generation, fmt::format("Cannot read the server address {:.200}", url));
        return;
    }
    asio::post(core->io, [core = core.get(), generation, address = std::move(*address)]() mutable {
        core->Start(generation, std::move(address));
    });
}

void SocketIo::Reconnect() {
    asio::post(core->io, [core = core.get(), generation = core->generation] {
        // Acts only on a parked run of the current generation; one that is waiting out its
        // back-off is not hurried.
        if (core->run && core->run->generation == generation && core->run->parked) {
            core->run->parked = false;
            core->run->wait.cancel();
        }
    });
}

void SocketIo::Disconnect() {
    const bool wasConnected = core->connected;
    // Cleared before the handler runs, so that IsConnected is false inside it.
    core->connected = false;
    const uint64_t ended = core->generation++;
    asio::post(core->io, [core = core.get(), ended] {
        if (core->run && core->run->generation <= ended && !core->run->stopped) {
            core->Stop(core->run);
        }
    });
    if (wasConnected && core->handlers.disconnected) {
        // Keeps the handlers alive should the callback destroy this client.
        const std::shared_ptr<Core> kept = core;
        Log::Guarded([&kept] { kept->handlers.disconnected("io client disconnect"); });
    }
}

// True means that the event was handed to the network thread, not that it was sent. Call it on the
// main thread, as `connected` has no lock.
bool SocketIo::Emit(std::string_view event, std::string_view jsonText) {
    if (!core->connected) {
        return false;
    }
    ErrorCode error;
    // Parsed only to check it: an invalid text would spoil the whole frame. The caller's own text
    // is what goes out.
    boost::json::parse(jsonText, error);
    if (error) {
        Log::Warning("Socket.IO: not sending {}: its data is not one JSON value", event);
        return false;
    }
    // The name is serialized so that quotes in it are escaped: "say" with {"a":1} becomes
    // 42["say",{"a":1}].
    std::string frame = fmt::format("42[{},{}]", boost::json::serialize(boost::json::string_view(event)), jsonText);
    asio::post(core->io, [core = core.get(), generation = core->generation, frame = std::move(frame)]() mutable {
        const std::shared_ptr<Run>& run = core->run;
        // Checked again here, as the link may have ended since the post. The generation alone is
        // not enough, for a retry keeps it; an event for a link that is gone is dropped, not kept
        // for the next.
        if (run && run->generation == generation && run->ready && run->endReason.empty()) {
            core->Send(run, std::move(frame));
        }
    });
    return true;
}

bool SocketIo::IsConnected() const {
    return core->connected;
}

void SocketIo::TrustCertificates(std::string pemFile) {
    const std::scoped_lock lock(trustedMutex);
    trustedFile = std::move(pemFile);
}

}  // namespace Platform

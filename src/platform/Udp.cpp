/*
 * Runs one background thread per channel that resolves the host, opens a socket and then loops
 * between sending and receiving. Callers put text in an outbox under a mutex and signal an
 * eventfd, which the thread polls together with the socket. Results travel the other way as
 * actions posted to MainQueue, which run only while the channel is still open. Destroying the
 * channel marks it closed and drops its reference to the shared state, whose destructor stops and
 * joins the thread.
 */
#include "platform/Udp.h"

#include "platform/Log.h"
#include "platform/Workers.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

namespace Platform {
namespace {

/// Long enough to cost nothing, short enough that a missed wake-up would not be felt.
constexpr int POLL_MILLISECONDS = 500;

/// Whether two socket addresses name the same host, whatever their ports.
bool SameHost(const sockaddr_storage& a, const sockaddr_storage& b) {
    // IPv4 and IPv6 keep their addresses in different structures, so the families must match
    // before either cast makes sense.
    if (a.ss_family != b.ss_family) {
        return false;
    }
    if (a.ss_family == AF_INET) {
        const auto& first = reinterpret_cast<const sockaddr_in&>(a);
        const auto& second = reinterpret_cast<const sockaddr_in&>(b);
        return first.sin_addr.s_addr == second.sin_addr.s_addr;
    }
    if (a.ss_family == AF_INET6) {
        const auto& first = reinterpret_cast<const sockaddr_in6&>(a);
        const auto& second = reinterpret_cast<const sockaddr_in6&>(b);
        return std::memcmp(&first.sin6_addr, &second.sin6_addr, sizeof first.sin6_addr) == 0;
    }
    return false;
}

}  // namespace

// Shared ownership lets posted actions hold weak references. The thread has a plain pointer
// instead: a strong one would keep this object alive for as long as the thread runs, and the
// destructor that ends the thread would never be reached.
struct Udp::Core : std::enable_shared_from_this<Core> {
    Core(std::string host, uint16_t port, std::function<void(std::string)> received,
         std::function<void(const std::string&)> failed)
        : host(std::move(host)), port(port), received(std::move(received)), failed(std::move(failed)) {}

    // The flag is set before the wake-up, so the thread finds it when poll returns. The eventfd
    // closes only after the join, because the thread polls and reads it until then. A thread that
    // failed to start is not joinable.
    ~Core() {
        stopping = true;
        Wake();
        if (thread.joinable()) {
            thread.join();
        }
        if (wake >= 0) {
            close(wake);
        }
    }

    const std::string host;
    const uint16_t port;
    // Main thread.
    std::function<void(std::string)> received;
    std::function<void(const std::string&)> failed;
    // Written and read on the main thread only, so unlike the two flags below it needs no atomic.
    bool closed = false;

    std::atomic<bool> stopping = false;
    std::atomic<bool> broken = false;
    // Negative when creation fails, which Serve reports. Non-blocking, so neither Wake nor the
    // thread's read can hang on it.
    int wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    std::mutex mutex;
    std::deque<std::string> outbox;
    std::thread thread;

    void Wake() const {
        const uint64_t one = 1;
        if (wake >= 0 && write(wake, &one, sizeof one) < 0) {
            // A full counter wakes the thread as well.
        }
    }

    // The lock keeps Core alive while the action runs, even if the callback destroys its own Udp.
    void Post(std::function<void(Core&)> action) {
        MainQueue::Post([weak = weak_from_this(), action = std::move(action)] {
            if (const auto self = weak.lock(); self && !self->closed) {
                action(*self);
            }
        });
    }

    // Setting `broken` first makes Send refuse text at once, before the main thread has heard of
    // the failure.
    void Fail(std::string message) {
        broken = true;
        Post([message = std::move(message)](Core& core) {
            if (core.failed) {
                core.failed(message);
            }
        });
    }

    void Serve() {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_DGRAM;
        addrinfo* found = nullptr;
        const std::string service = std::to_string(port);
        if (const int status = getaddrinfo(host.c_str(), service.c_str(), &hints, &found); status != 0) {
            Fail(fmt::format("Cannot resolve {}: {}", host, gai_strerror(status)));
            return;
        }
        // Only the first address found is used. It is copied because freeaddrinfo releases the
        // list it sits in.
        sockaddr_storage server{};
        std::memcpy(&server, found->ai_addr, found->ai_addrlen);
        const socklen_t serverSize = found->ai_addrlen;
        const int family = found->ai_family;
        freeaddrinfo(found);

        // The socket is never connected: connecting would make the kernel drop replies from the
        // server's other ports. Receive therefore checks the sender itself.
        const int socket = ::socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (socket < 0 || wake < 0) {
            Fail(fmt::format("Cannot open a datagram socket: {}", std::strerror(errno)));
            if (socket >= 0) {
                close(socket);
            }
            return;
        }
        Loop(socket, server, serverSize);
        close(socket);
    }

    void Loop(int socket, const sockaddr_storage& server, socklen_t serverSize) {
        std::string buffer(MAX_DATAGRAM_BYTES + 1, '\0');
        while (!stopping) {
            std::deque<std::string> sending;
            {
                // Swapping takes the whole outbox in one short lock, so Send never waits for the
                // network.
                const std::scoped_lock lock(mutex);
                sending.swap(outbox);
            }
            for (const std::string& text : sending) {
                if (sendto(socket, text.data(), text.size(), 0, reinterpret_cast<const sockaddr*>(&server),
                           serverSize) < 0) {
                    Log::Warning("UDP: a datagram to {} was not sent: {}", host, std::strerror(errno));
                }
            }
            // Before the first send the socket has no port yet, and nothing can reach it.
            pollfd waits[] = {{.fd = wake, .events = POLLIN, .revents = 0},
                              {.fd = socket, .events = POLLIN, .revents = 0}};
            // A signal can interrupt poll; the loop then starts over and checks `stopping` again.
            if (poll(waits, 2, POLL_MILLISECONDS) < 0) {
                continue;
            }
            if ((waits[0].revents & POLLIN) != 0) {
                uint64_t count = 0;
                // Reading resets the counter, however many wake-ups it holds; otherwise poll would
                // return at once for ever. Text queued after the swap above has raised it again,
                // so that text does not wait for the timeout.
                [[maybe_unused]] const ssize_t ignored = read(wake, &count, sizeof count);
            }
            if ((waits[1].revents & POLLIN) != 0) {
                Receive(socket, server, buffer);
            }
        }
    }

    void Receive(int socket, const sockaddr_storage& server, std::string& buffer) {
        sockaddr_storage sender{};
        socklen_t senderSize = sizeof sender;
        // Poll may report a datagram that the kernel then discards, and a blocking call would hang
        // the thread there. One datagram is read per pass; if more are waiting, the next poll
        // returns immediately.
        const ssize_t size = recvfrom(socket, buffer.data(), buffer.size(), MSG_DONTWAIT,
                                      reinterpret_cast<sockaddr*>(&sender), &senderSize);
        if (size < 0 || !SameHost(sender, server)) {
            return;
        }
        Post([text = buffer.substr(0, static_cast<size_t>(size))](Core& core) mutable {
            if (core.received) {
                core.received(std::move(text));
            }
        });
    }
};

Udp::Udp(std::string host, uint16_t port, std::function<void(std::string text)> received,
         std::function<void(const std::string& message)> failed)
    : core(std::make_shared<Core>(std::move(host), port, std::move(received), std::move(failed))) {
    // Started once make_shared has finished, since weak_from_this in Post works only when a
    // shared_ptr owns Core.
    core->thread = std::thread([core = core.get()] { core->Serve(); });
}

Udp::~Udp() {
    core->closed = true;
}

// Text sent before the host is resolved waits in the outbox until Loop begins. The text is queued
// before the wake-up, so the woken thread finds it.
bool Udp::Send(std::string_view text) {
    if (text.size() > MAX_DATAGRAM_BYTES || core->broken) {
        return false;
    }
    {
        const std::scoped_lock lock(core->mutex);
        core->outbox.emplace_back(text);
    }
    core->Wake();
    return true;
}

}  // namespace Platform

#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Testing {

/// A loopback HTTP/1.0 server for tests, one thread a connection. Each request goes to the test's handler, on the
/// connection's thread; the answer closes the connection.
class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        // The text between the first two spaces of the request line, so a query string stays part
        // of it.
        std::string path;
        /// The request line and the headers, as received.
        std::string head;
        std::string body;
    };
    struct Answer {
        std::string status = "200 OK";
        /// Extra header lines, each ending in "\r\n".
        std::string headers;
        std::string body;
    };
    using Handler = std::function<Answer(const Request&)>;

    explicit LoopbackHttpServer(Handler handler) : handler(std::move(handler)) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        // Port 0 lets the system pick a free one, and getsockname below reads back which it was.
        // Tests running side by side therefore do not collide.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, 16) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("Cannot start the test server");
        }
        port = ntohs(address.sin_port);
        // The socket already listens, so a client that connects before this thread runs waits in
        // the queue.
        acceptor = std::thread([this] { Accept(); });
    }
    ~LoopbackHttpServer() {
        {
            // Setting the flag under the mutex keeps a handler from missing the wake-up between
            // its test of the flag and its sleep.
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        stop.notify_all();
        // On Linux this makes a blocked accept return an error, which ends the loop in Accept;
        // closing alone would not wake it.
        shutdown(listener, SHUT_RDWR);
        close(listener);
        // Accept appends to the connections without a lock, so they may be walked only after its
        // thread has ended.
        acceptor.join();
        for (auto& connection : connections) {
            connection.join();
        }
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port, path); }

    /// For a handler that answers late: waits `duration`, or less when the server is being shut down.
    void WaitUnlessStopping(std::chrono::milliseconds duration) {
        std::unique_lock lock(mutex);
        stop.wait_for(lock, duration, [this] { return stopping; });
    }

private:
    void Accept() {
        while (true) {
            const int client = accept(listener, nullptr, nullptr);
            if (client < 0) {
                return;
            }
            connections.emplace_back([this, client] {
                Serve(client);
                close(client);
            });
        }
    }

    void Serve(int client) {
        std::string request;
        char buffer[4096];
        size_t headerEnd = std::string::npos;
        // Stays 0 without a Content-Length header, and the request is then complete at the blank
        // line.
        size_t wanted = 0;
        // The 4 is the "\r\n\r\n" itself: headers ending at 80 with a body of 10 need 80 + 4 + 10
        // = 94 bytes.
        while (headerEnd == std::string::npos || request.size() < headerEnd + 4 + wanted) {
            const ssize_t count = recv(client, buffer, sizeof buffer, 0);
            if (count <= 0) {
                return;
            }
            request.append(buffer, static_cast<size_t>(count));
            // Searched in the whole text each time, since the blank line may be split between two
            // reads.
            headerEnd = request.find("\r\n\r\n");
            if (const size_t length = request.find("Content-Length: "); length < headerEnd) {
                wanted = std::stoul(request.substr(length + 16));
            }
        }
        Request parsed;
        parsed.method = request.substr(0, request.find(' '));
        // For "GET /a?b=1 HTTP/1.0" the method has 3 characters, the path starts at 4 and runs to
        // the next space.
        const size_t pathStart = parsed.method.size() + 1;
        parsed.path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
        parsed.head = request.substr(0, headerEnd);
        parsed.body = request.substr(headerEnd + 4);
        const Answer answer = handler(parsed);
        const std::string text = fmt::format("HTTP/1.0 {}\r\nContent-Length: {}\r\nConnection: close\r\n{}\r\n{}",
                                             answer.status, answer.body.size(), answer.headers, answer.body);
        // MSG_NOSIGNAL turns a client that has hung up into an error return instead of a SIGPIPE
        // that would end the test process.
        send(client, text.data(), text.size(), MSG_NOSIGNAL);
    }

    Handler handler;
    int listener = -1;
    int port = 0;
    // Started in the constructor's body and not in its initializer list, because the thread uses
    // members declared below this one.
    std::thread acceptor;
    std::vector<std::thread> connections;
    std::mutex mutex;
    std::condition_variable stop;
    bool stopping = false;
};

}  // namespace Testing

#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Veltra::Testing {

/// A loopback HTTP/1.0 server for the SDK's requests: "/ok" answers "hello", "/fail" a 500 with "oops", "/missing"
/// a 404, and "/slow" answers after two seconds, unless a test gives answers of its own. It keeps the last request it
/// read.
class LocalServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
    };
    /// Called on the connection's thread with the request's path and body.
    using Answerer = std::function<Reply(const std::string& path, const std::string& body)>;

    explicit LocalServer(Answerer answerer) : LocalServer() { this->answerer = std::move(answerer); }

    LocalServer() {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, 16) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("Cannot start the test server");
        }
        port = ntohs(address.sin_port);
        acceptor = std::thread([this] { Accept(); });
    }
    ~LocalServer() {
        shutdown(listener, SHUT_RDWR);
        close(listener);
        acceptor.join();
        for (auto& connection : connections) {
            connection.join();
        }
    }

    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port, path); }
    std::string LastRequest() const {
        std::lock_guard guard(mutex);
        return lastRequest;
    }
    int RequestCount() const {
        std::lock_guard guard(mutex);
        return requestCount;
    }

private:
    void Accept() {
        while (true) {
            const int client = accept(listener, nullptr, nullptr);
            if (client < 0) {
                return;
            }
            connections.emplace_back([this, client] {
                Answer(client);
                close(client);
            });
        }
    }

    void Answer(int client) {
        std::string request;
        char buffer[4096];
        size_t headerEnd = std::string::npos;
        size_t wanted = 0;
        while (headerEnd == std::string::npos || request.size() < headerEnd + 4 + wanted) {
            const ssize_t count = recv(client, buffer, sizeof buffer, 0);
            if (count <= 0) {
                return;
            }
            request.append(buffer, static_cast<size_t>(count));
            headerEnd = request.find("\r\n\r\n");
            if (const size_t length = request.find("Content-Length: "); length != std::string::npos) {
                wanted = std::stoul(request.substr(length + 16));
            }
        }
        {
            std::lock_guard guard(mutex);
            lastRequest = request;
            ++requestCount;
        }
        const std::string path =
            request.substr(request.find(' ') + 1, request.find(' ', request.find(' ') + 1) - request.find(' ') - 1);
        int status = 200;
        std::string body = "hello";
        if (answerer) {
            Reply given = answerer(path, request.substr(headerEnd + 4));
            status = given.status;
            body = std::move(given.body);
        } else if (path == "/fail") {
            status = 500;
            body = "oops";
        } else if (path == "/missing") {
            status = 404;
            body = "no page";
        } else if (path == "/slow") {
            std::this_thread::sleep_for(std::chrono::seconds(2));
        }
        const std::string answer = fmt::format("HTTP/1.0 {} X\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                               status, body.size(), body);
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    }

    int listener = -1;
    int port = 0;
    std::thread acceptor;
    std::vector<std::thread> connections;
    Answerer answerer;
    mutable std::mutex mutex;
    std::string lastRequest;
    int requestCount = 0;
};

}  // namespace Veltra::Testing

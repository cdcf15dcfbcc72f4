#pragma once

#include "support/LoopbackHttpServer.h"

#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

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

    explicit LocalServer(Answerer answerer = {})
        : answerer(std::move(answerer)),
          server([this](const ::Testing::LoopbackHttpServer::Request& request) { return Answer(request); }) {}

    std::string Url(std::string_view path) const { return server.Url(path); }
    std::string LastRequest() const {
        std::lock_guard guard(mutex);
        return lastRequest;
    }
    int RequestCount() const {
        std::lock_guard guard(mutex);
        return requestCount;
    }

private:
    ::Testing::LoopbackHttpServer::Answer Answer(const ::Testing::LoopbackHttpServer::Request& request) {
        {
            std::lock_guard guard(mutex);
            lastRequest = request.head + "\r\n\r\n" + request.body;
            ++requestCount;
        }
        Reply reply{200, "hello"};
        if (answerer) {
            reply = answerer(request.path, request.body);
        } else if (request.path == "/fail") {
            reply = {500, "oops"};
        } else if (request.path == "/missing") {
            reply = {404, "no page"};
        } else if (request.path == "/slow") {
            server.WaitUnlessStopping(std::chrono::seconds(2));
        }
        return {.status = fmt::format("{} X", reply.status), .body = std::move(reply.body)};
    }

    Answerer answerer;
    mutable std::mutex mutex;
    std::string lastRequest;
    int requestCount = 0;
    ::Testing::LoopbackHttpServer server;
};

}  // namespace Veltra::Testing

#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

/// HTTP and HTTPS requests, run side by side on one thread of their own, so that sending never blocks the caller.
/// Certificates and host names are checked. Redirects are followed, but never to another scheme.
namespace Platform::Http {

constexpr double DEFAULT_TIMEOUT_SECONDS = 30;
/// What an answer's body may hold unless the request allows more: enough for any reply of the game's services.
constexpr size_t DEFAULT_MAX_BODY_BYTES = 1024 * 1024;

struct Request {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// For the whole exchange, connecting included.
    double timeoutSeconds = DEFAULT_TIMEOUT_SECONDS;
    /// An answer whose body grows past this is cut off and fails with an error, so a server cannot fill the memory.
    size_t maxBodyBytes = DEFAULT_MAX_BODY_BYTES;
};

struct Response {
    /// 0 when no answer came; `error` then says why. Any answer from the server, 404 or 500 too, has an empty error.
    int status = 0;
    std::string body;
    /// Names in lowercase. A header sent more than once has its values joined with ", ".
    std::map<std::string, std::string> headers;
    std::string error;
};

/// Calls `callback` exactly once, on the HTTP thread (so the game posts to MainQueue from it), and never before Send
/// returns unless HTTP was already shut down; then it is called at once with an error.
void Send(Request request, std::function<void(Response)> callback);

/// Sends and waits for the answer. For tools and tests; never from a callback of Send.
Response SendNow(Request request);

/// Ends the requests in flight, each with an error, and stops the thread. Returns within a second even when a
/// callback is stuck; the thread is then left behind.
void Shutdown();

}  // namespace Platform::Http

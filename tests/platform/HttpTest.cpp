/*
 * Sends real requests over loopback to a small server with fixed pages and checks limits, errors,
 * redirects, timeouts and shutdown. SendNow hands back the response directly, while Send returns
 * at once and passes it to a callback on another thread. In both, status 0 with an error text
 * means that no usable answer came, whereas any status from the server counts as an answer. The
 * tests with callbacks carry results back through promises, since the callback runs beside the
 * test.
 */
#include "platform/Http.h"

#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Longer than every wait in the tests, so a result that arrives sooner cannot be this page's
// regular answer.
constexpr auto SLOW_ANSWER_AFTER = 5s;
// Larger than the default body limit, so this page passes only when a request raises the limit.
constexpr size_t BIG_BODY_BYTES = 3 * 1024 * 1024;

/// A loopback server with a few fixed pages.
class TestServer {
public:
    TestServer() : server([this](const Testing::LoopbackHttpServer::Request& request) { return Answer(request); }) {}

    std::string Url(std::string_view path) const { return server.Url(path); }

private:
    Testing::LoopbackHttpServer::Answer Answer(const Testing::LoopbackHttpServer::Request& request) {
        if (request.path == "/hello") {
            // The same header twice, to show how the client merges repeated ones.
            return {.headers = "X-Twice: one\r\nX-Twice: two\r\n", .body = "hello"};
        }
        if (request.path == "/echo") {
            // The token starts after the nine characters of "X-Token: " and ends at the line
            // break. With the header at 20 and the break at 32, its length is 32 - 20 - 9 = 3.
            // Requests to this page must carry the header.
            const size_t token = request.head.find("X-Token: ");
            return {.body = request.method + " " +
                            request.head.substr(token + 9, request.head.find("\r\n", token) - token - 9) + " " +
                            request.body};
        }
        if (request.path == "/redirect") {
            // The target is a bare path, which the client has to resolve against the server's
            // address.
            return {.status = "302 Found", .headers = "Location: /hello\r\n"};
        }
        if (request.path == "/to-file") {
            return {.status = "302 Found", .headers = "Location: file:///etc/hostname\r\n"};
        }
        if (request.path == "/big") {
            return {.body = std::string(BIG_BODY_BYTES, 'x')};
        }
        if (request.path == "/slow") {
            server.WaitUnlessStopping(SLOW_ANSWER_AFTER);
            return {.body = "late"};
        }
        return {.status = "404 Not Found", .body = "no such page"};
    }

    Testing::LoopbackHttpServer server;
};

// A port that nobody listens on: bound for a moment, then given back.
int RefusingPort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system choose a free port; getsockname then tells which one it was. The
    // socket never listens, and once it is closed a connection to that port is refused.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}

TEST(Http, AnAnswerLongerThanTheRequestAllowsFailsInsteadOfFillingTheMemory) {
    const TestServer server;
    const Http::Response defaulted = Http::SendNow({.url = server.Url("/big")});
    // Going over the limit discards what had already arrived: the body is empty and the status is
    // 0, not the server's 200.
    EXPECT_EQ(defaulted.status, 0);
    EXPECT_EQ(defaulted.error, fmt::format("The answer is larger than {} bytes", Http::DEFAULT_MAX_BODY_BYTES));
    EXPECT_TRUE(defaulted.body.empty());
    // The limit is inclusive, here with exactly 3 MiB and below with the five bytes of "hello".
    const Http::Response exact = Http::SendNow({.url = server.Url("/big"), .maxBodyBytes = BIG_BODY_BYTES});
    EXPECT_EQ(exact.status, 200);
    EXPECT_EQ(exact.body.size(), BIG_BODY_BYTES);
    const Http::Response small = Http::SendNow({.url = server.Url("/hello"), .maxBodyBytes = 5});
    EXPECT_EQ(small.body, "hello");
}

TEST(Http, ARefusedPortAnswersWithAnErrorAtOnce) {
    const auto start = Clock::now();
    const Http::Response response = Http::SendNow({.url = fmt::format("http://127.0.0.1:{}/", RefusingPort())});
    // The bound shows that the refusal itself is reported, without waiting for a timeout.
    EXPECT_LT(Clock::now() - start, 2s);
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
}

TEST(Http, TheServersAnswerArrivesWithItsHeadersWhateverItsStatus) {
    const TestServer server;
    const Http::Response hello = Http::SendNow({.url = server.Url("/hello")});
    EXPECT_EQ(hello.error, "");
    EXPECT_EQ(hello.status, 200);
    EXPECT_EQ(hello.body, "hello");
    // Header names are stored in lower case, and the values of a repeated header are joined with a
    // comma in the order they came.
    EXPECT_EQ(hello.headers.at("x-twice"), "one, two");
    EXPECT_EQ(hello.headers.at("content-length"), "5");

    const Http::Response echo = Http::SendNow(
        {.method = "PUT", .url = server.Url("/echo"), .headers = {{"X-Token", "abc"}}, .body = "{\"a\":1}"});
    EXPECT_EQ(echo.body, "PUT abc {\"a\":1}");
    // With no body the echo ends in the space that separates the token from it.
    EXPECT_EQ(Http::SendNow({.method = "POST", .url = server.Url("/echo"), .headers = {{"X-Token", "t"}}}).body,
              "POST t ");

    const Http::Response missing = Http::SendNow({.url = server.Url("/missing")});
    // A 404 is a complete answer: it keeps its body and leaves the error empty.
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "no such page");
    EXPECT_EQ(missing.error, "");
}

TEST(Http, RedirectsKeepToTheirScheme) {
    const TestServer server;
    const Http::Response followed = Http::SendNow({.url = server.Url("/redirect")});
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body, "hello");
    // Only the headers of the final answer are kept; Location belonged to the redirect.
    EXPECT_EQ(followed.headers.count("location"), 0u);

    // The server is reached, but its redirect leads to a file URL, so the request fails and no
    // file content comes back.
    const Http::Response refused = Http::SendNow({.url = server.Url("/to-file")});
    EXPECT_EQ(refused.status, 0);
    EXPECT_EQ(refused.body, "");
    EXPECT_FALSE(refused.error.empty());
    // Other schemes are refused when asked for directly too, and so is an address without any
    // scheme.
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "gopher://127.0.0.1/", "127.0.0.1"}) {
        EXPECT_FALSE(Http::SendNow({.url = url}).error.empty()) << url;
    }
}

TEST(Http, SendReturnsAtOnceAndTheTimeoutEndsASlowAnswer) {
    const TestServer server;
    // Carries the thread's id along with the response, to show where the callback ran.
    std::promise<std::pair<Http::Response, std::thread::id>> answer;
    const auto start = Clock::now();
    Http::Send({.url = server.Url("/slow"), .timeoutSeconds = 0.3}, [&answer](Http::Response response) {
        answer.set_value({std::move(response), std::this_thread::get_id()});
    });
    // The page takes five seconds, so such a quick return means that Send does not wait for it.
    EXPECT_LT(Clock::now() - start, 100ms);
    auto future = answer.get_future();
    // Three seconds lie between the timeout of 0.3 and the page's five, so only the timeout can
    // have ended the request.
    ASSERT_EQ(future.wait_for(3s), std::future_status::ready);
    const auto [response, thread] = future.get();
    EXPECT_GE(Clock::now() - start, 300ms);
    EXPECT_EQ(response.status, 0);
    EXPECT_NE(response.error, "");
    // Callbacks run on a thread other than the sender's, so whatever they share with it needs
    // synchronisation.
    EXPECT_NE(thread, std::this_thread::get_id());
}

TEST(Http, ShutdownReturnsWhileACallbackIsStuck) {
    const TestServer server;
    // Both outlive the test: the thread left behind keeps them until the process ends.
    static auto* never = new std::promise<void>;
    // The promise is never fulfilled. Destroying it would make the future ready and wake the
    // waiting callback, which is why it is not a local object.
    const std::shared_future<void> blocked = never->get_future().share();
    // The callbacks own these jointly with the test, because the thread left behind may still use
    // them after the test's locals are gone.
    auto slow = std::make_shared<std::promise<Http::Response>>();
    auto stuck = std::make_shared<std::promise<void>>();
    Http::Send({.url = server.Url("/slow")}, [slow](Http::Response response) { slow->set_value(std::move(response)); });
    Http::Send({.url = server.Url("/hello")}, [stuck, blocked](Http::Response) {
        stuck->set_value();
        blocked.wait();
    });
    // Shutdown must not start until the callback is really blocking the thread, or the test would
    // show nothing.
    ASSERT_EQ(stuck->get_future().wait_for(3s), std::future_status::ready);

    // The stuck callback holds the HTTP thread; shutdown leaves it behind.
    const auto start = Clock::now();
    Http::Shutdown();
    EXPECT_LT(Clock::now() - start, 2s);
    bool calledAtOnce = false;
    // After a shutdown Send calls back before it returns, on the caller's own thread, so a plain
    // bool is enough here.
    Http::Send({.url = server.Url("/hello")}, [&calledAtOnce](Http::Response response) {
        calledAtOnce = response.status == 0 && !response.error.empty();
    });
    EXPECT_TRUE(calledAtOnce);
    // The slow one could not be ended while the thread was stuck; it was never answered with a success either.
    EXPECT_EQ(slow->get_future().wait_for(0s), std::future_status::timeout);
}

TEST(Http, ShutdownAnswersRequestsInFlightWithAnError) {
    const TestServer server;
    std::promise<Http::Response> slow;
    Http::Send({.url = server.Url("/slow")}, [&slow](Http::Response response) { slow.set_value(std::move(response)); });
    // Gives the request time to reach the server, so that shutdown meets it in flight.
    std::this_thread::sleep_for(100ms);
    const auto start = Clock::now();
    Http::Shutdown();
    EXPECT_LT(Clock::now() - start, 2s);
    auto future = slow.get_future();
    // The wait of zero demands that the callback has already run by the time Shutdown returns.
    ASSERT_EQ(future.wait_for(0s), std::future_status::ready);
    const Http::Response response = future.get();
    EXPECT_EQ(response.status, 0);
    EXPECT_NE(response.error, "");
}

}  // namespace
}  // namespace Platform

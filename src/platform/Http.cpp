/*
 * Runs requests through one curl multi handle, driven by a single thread that starts on first use.
 * Send wraps a request and its callback in a Transfer and hands it to Client::Add, which queues it
 * under the mutex and wakes the thread. Serve then configures it, lets curl feed OnHeader and
 * OnBody, and ends it through Complete or Fail, which reach the callback by Finish. The mutex
 * covers the queue and the two stop flags; the active transfers belong to the thread alone. Stop
 * raises a flag and waits a limited time for the thread to finish.
 */
#include "platform/Http.h"

#include "platform/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace Platform::Http {
namespace {

constexpr int POLL_MILLISECONDS = 1000;
constexpr long MAX_REDIRECTS = 5;
constexpr auto SHUTDOWN_WAIT = std::chrono::seconds(1);
constexpr std::string_view SHUT_DOWN_ERROR = "HTTP is shut down";

/// A request in flight: its easy handle and what it gathers.
struct Transfer {
    Request request;
    std::function<void(Response)> callback;
    Response response;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;

    // The easy handle must have left the multi handle by now; Serve removes it before it lets go
    // of a transfer. Both calls accept null, as in a transfer that Configure refused.
    ~Transfer() {
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
    }

    void Finish() {
        // The response is moved out, so this runs once for a transfer. Guarded catches a
        // std::exception from the callback, which would otherwise end the HTTP thread and the
        // process with it.
        Log::Guarded([this] { callback(std::move(response)); });
    }
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    Transfer& transfer = *static_cast<Transfer*>(user);
    std::string& body = transfer.response.body;
    // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 1048576
    // and 1048000 bytes held, 576 more fit and a chunk of 600 is refused.
    if (size * count > transfer.request.maxBodyBytes - body.size()) {
        // Taking less than was given makes curl end the transfer.
        transfer.tooLarge = true;
        return 0;
    }
    body.append(data, size * count);
    return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    Response& response = static_cast<Transfer*>(user)->response;
    const std::string_view line(data, size * count);
    // A redirect or a 100 Continue starts a new set of headers.
    if (line.starts_with("HTTP/")) {
        response.headers.clear();
        return line.size();
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        return line.size();
    }
    std::string name(line.substr(0, colon));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string_view value = line.substr(colon + 1);
    const size_t start = value.find_first_not_of(" \t");
    value = start == std::string_view::npos ? std::string_view() : value.substr(start);
    // When only the line end is left, find_last_not_of gives npos and npos + 1 is 0, so the value
    // becomes empty. Otherwise "text/html" followed by the line end becomes "text/html".
    value = value.substr(0, value.find_last_not_of(" \t\r\n") + 1);
    std::string& stored = response.headers[name];
    stored += stored.empty() ? std::string(value) : ", " + std::string(value);
    return line.size();
}

// Only the request's own scheme, so that a redirect cannot turn https into http or reach another protocol.
const char* SchemeOf(std::string_view url) {
    if (url.size() >= 8 && curl_strnequal(url.data(), "https://", 8)) {
        return "https";
    }
    if (url.size() >= 7 && curl_strnequal(url.data(), "http://", 7)) {
        return "http";
    }
    return nullptr;
}

bool Configure(Transfer& transfer) {
    const Request& request = transfer.request;
    const char* scheme = SchemeOf(request.url);
    if (scheme == nullptr) {
        transfer.response.error = "Only http and https URLs can be sent: " + request.url;
        return false;
    }
    CURL* easy = transfer.easy = curl_easy_init();
    if (easy == nullptr) {
        transfer.response.error = "Cannot start a request";
        return false;
    }
    // At least one millisecond, since curl reads 0 as no limit or as its own default: 0.0004
    // seconds gives 0.4 and becomes 1, while 30 seconds gives 30000.
    const auto timeout = static_cast<long>(std::max(1.0, request.timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // curl keeps this address, as it does the error buffer and the two callback pointers, so a
    // transfer must not move in memory. Its unique_ptr may change containers; the object stays
    // where it is.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeout);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, scheme);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, scheme);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    if (request.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (request.method != "GET" || !request.body.empty()) {
        // curl does not copy the body; it reads from the request held by the transfer, which must
        // stay unchanged until the transfer ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    // HEAD and POST already follow from the options above. Another method, such as PUT, sends its
    // body through the POST options and changes only the word in the request line.
    if (request.method != "GET" && request.method != "POST" && request.method != "HEAD") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    for (const auto& [name, value] : request.headers) {
        transfer.headers = curl_slist_append(transfer.headers, (name + ": " + value).c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    return true;
}

/// The HTTP thread and what it shares with the callers.
class Client {
public:
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        // Started last, because Serve uses the multi handle and the members below at once.
        thread = std::thread([this] { Serve(); });
    }

    // Takes the transfer unless HTTP is shut down.
    bool Add(std::unique_ptr<Transfer>& transfer) {
        {
            const std::scoped_lock lock(mutex);
            if (stopping) {
                // The caller still owns the transfer then, and Send answers it itself.
                return false;
            }
            incoming.push_back(std::move(transfer));
        }
        // A wakeup sent while the thread is not polling makes its next poll return at once, so a
        // transfer queued just after Serve emptied the queue does not wait out the poll.
        curl_multi_wakeup(multi);
        return true;
    }

    void Stop() {
        {
            const std::scoped_lock lock(mutex);
            if (stopping) {
                return;
            }
            stopping = true;
        }
        curl_multi_wakeup(multi);
        std::unique_lock lock(mutex);
        // A plain join would have no time limit; `done` tells that the thread is past its last
        // callback.
        if (stopped.wait_for(lock, SHUTDOWN_WAIT, [this] { return done; })) {
            lock.unlock();
            thread.join();
        } else {
            Log::Warning("An HTTP callback is still running at shutdown; leaving it behind");
            thread.detach();
        }
    }

private:
    void Serve() {
        std::vector<std::unique_ptr<Transfer>> active;
        while (true) {
            // Swapped out under the lock and handled without it, so that a callback may call Send,
            // which takes the same mutex.
            std::deque<std::unique_ptr<Transfer>> added;
            bool stop = false;
            {
                const std::scoped_lock lock(mutex);
                added.swap(incoming);
                stop = stopping;
            }
            for (auto& transfer : added) {
                // Once stopping is seen, Add accepts nothing more, so this round takes the last of
                // the queue and each transfer in it still gets its answer.
                if (stop || !Configure(*transfer)) {
                    Fail(*transfer, stop ? std::string(SHUT_DOWN_ERROR) : transfer->response.error);
                    continue;
                }
                curl_multi_add_handle(multi, transfer->easy);
                active.push_back(std::move(transfer));
            }
            if (stop) {
                break;
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE) {
                    continue;
                }
                Transfer* transfer = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
                // The message belongs to curl and is invalid once the handle is removed, so its
                // result is read first. Erasing the owner comes last, as it destroys the transfer.
                Complete(*transfer, message->data.result);
                curl_multi_remove_handle(multi, transfer->easy);
                std::erase_if(active, [transfer](const auto& held) { return held.get() == transfer; });
            }
            curl_multi_poll(multi, nullptr, 0, POLL_MILLISECONDS, nullptr);
        }
        for (auto& transfer : active) {
            curl_multi_remove_handle(multi, transfer->easy);
            Fail(*transfer, std::string(SHUT_DOWN_ERROR));
        }
        active.clear();
        {
            const std::scoped_lock lock(mutex);
            done = true;
        }
        stopped.notify_all();
    }

    static void Complete(Transfer& transfer, CURLcode result) {
        // OnBody's refusal arrives here as a write error, so the flag is tested first to give the
        // real reason.
        if (transfer.tooLarge) {
            Fail(transfer, fmt::format("The answer is larger than {} bytes", transfer.request.maxBodyBytes));
            return;
        }
        if (result != CURLE_OK) {
            Fail(transfer, transfer.error[0] != '\0' ? transfer.error : curl_easy_strerror(result));
            return;
        }
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        transfer.response.status = static_cast<int>(status);
        transfer.Finish();
    }

    static void Fail(Transfer& transfer, std::string error) {
        // Replaces the whole response, so that a partial body and its headers are dropped and the
        // status is 0.
        transfer.response = Response{.error = std::move(error)};
        transfer.Finish();
    }

    CURLM* multi = nullptr;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable stopped;
    std::deque<std::unique_ptr<Transfer>> incoming;
    bool stopping = false;
    bool done = false;
};

Client& TheClient() {
    // Never destroyed: its thread may be left behind at shutdown.
    static auto* client = new Client;
    return *client;
}

}  // namespace

void Send(Request request, std::function<void(Response)> callback) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->callback = std::move(callback);
    if (!TheClient().Add(transfer)) {
        transfer->response.error = SHUT_DOWN_ERROR;
        transfer->Finish();
    }
}

Response SendNow(Request request) {
    // What std::function holds must be copyable and a promise is not, hence the shared pointer.
    auto answer = std::make_shared<std::promise<Response>>();
    auto future = answer->get_future();
    Send(std::move(request), [answer](Response response) { answer->set_value(std::move(response)); });
    // Waits for the HTTP thread, which is why a callback must not call this: it would wait for
    // itself. After shutdown the answer is already there.
    return future.get();
}

void Shutdown() {
    TheClient().Stop();
}

}  // namespace Platform::Http

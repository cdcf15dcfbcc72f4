#pragma once

#include "framework/sdk/actions/VAction.h"
#include "platform/Http.h"
#include "platform/Time.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Veltra::VeltraCore::Scripts::Utils::VActions::Variances::Starts {

/// One HTTP exchange that blocks the thread that invokes it, so it belongs on a worker. A 2xx answer gives its body as
/// `Result`; any other answer fails with the status name directly followed by the body ("NotFound" then the page),
/// and a request that gets no answer fails with the transport's reason.
class HttpRequest : public Base::StartAction, public Base::IVAction<std::string> {
public:
    static constexpr double DEFAULT_TIMEOUT_SECONDS = 100;

    const std::optional<std::map<std::string, std::string>>& Headers() const { return headers; }
    void SetHeaders(std::optional<std::map<std::string, std::string>> value) { headers = std::move(value); }
    /// Sent as UTF-8 "application/json" unless it is empty or blank.
    const std::string& JsonBody() const { return jsonBody; }
    void SetJsonBody(std::string value) { jsonBody = std::move(value); }
    const std::string& RequestType() const { return requestType; }
    void SetRequestType(std::string method) { requestType = std::move(method); }
    Platform::TimeSpan Timeout() const { return timeout; }
    void SetTimeout(Platform::TimeSpan value) { timeout = value; }
    const std::string& URL() const { return url; }
    void SetURL(std::string value) { url = std::move(value); }
    /// A reply whose body is longer fails; set it to what the request's kind of reply can need.
    size_t MaxReplyBytes() const { return maxReplyBytes; }
    void SetMaxReplyBytes(size_t value) { maxReplyBytes = value; }

    std::exception_ptr Exception() const override { return outcome.Exception(); }
    bool Done() const override { return outcome.Done(); }
    void Invoke() override;
    std::string Result() const override { return outcome.Result(); }
    std::string InvokeAndGet() {
        Invoke();
        return Result();
    }

    /// "InternalServerError" for 500 and the like; the number itself for a code without a name.
    static std::string StatusName(int status);

    /// What the SDK's HTTP actions and sequences send: a body that is not blank goes as UTF-8 JSON. Throws for a
    /// header whose name is not a token or whose name or value breaks a line, since it could smuggle one of its own.
    static Platform::Http::Request BuildRequest(std::string method, std::string url, const std::string& jsonBody,
                                                const std::map<std::string, std::string>& headers,
                                                Platform::TimeSpan timeout);

private:
    std::optional<std::map<std::string, std::string>> headers;
    std::string jsonBody;
    std::string requestType = "GET";
    Platform::TimeSpan timeout = Platform::TimeSpan::FromSeconds(DEFAULT_TIMEOUT_SECONDS);
    std::string url;
    size_t maxReplyBytes = Platform::Http::DEFAULT_MAX_BODY_BYTES;
    Base::Outcome<std::string> outcome;
};

/// Downloads a file in the background: `Invoke` returns at once. The file is written whole once it has all come, and
/// only then is the request done; a download that fails, or is longer than MAX_FILE_BYTES, records why and writes
/// nothing.
class FileGetRequest : public Base::StartAction {
public:
    static constexpr size_t MAX_FILE_BYTES = 64 * 1024 * 1024;

    /// `destination` inside the data folder when it is relative.
    FileGetRequest(std::string url, std::string destination)
        : url(std::move(url)), destination(std::move(destination)) {}

    std::exception_ptr Exception() const override { return outcome.Exception(); }
    bool Done() const override { return outcome.Done(); }
    void Invoke() override;
    /// Percent; 100 once done.
    int Progress() const { return progress.load(); }

private:
    std::string url;
    std::string destination;
    std::atomic<int> progress = 0;
    Base::Outcome<> outcome;
};

/// Whether the network reaches the probe address of the settings (`SetProbeUrl`): a GET that blocks the thread that
/// invokes it. The action is done once it has its answer, and `Result` is that answer: true for an address that
/// answered with success, false otherwise, with `Exception` saying why. With no probe address nothing is sent and the
/// answer is false, so a switched-off probe never vouches for a network it has not seen.
class NetCheckRequest : public Base::StartAction, public Base::IVAction<bool> {
public:
    static constexpr int DEFAULT_TIMEOUT_MS = 10'000;
    /// Only the answer counts, not its page.
    static constexpr size_t MAX_REPLY_BYTES = 64 * 1024;

    /// Empty switches the probe off. Any thread may set it; the game does once at start.
    static void SetProbeUrl(std::string url);
    static std::string ProbeUrl();

    int TimeoutMs() const { return timeoutMs; }
    void SetTimeoutMs(int value) { timeoutMs = value; }

    std::exception_ptr Exception() const override { return outcome.Exception(); }
    bool Done() const override { return outcome.Done(); }
    void Invoke() override;
    bool Result() const override { return outcome.Result(); }
    bool InvokeAndGet() {
        Invoke();
        return Result();
    }

private:
    static inline std::mutex probeMutex;
    static inline std::string probeUrl;

    int timeoutMs = DEFAULT_TIMEOUT_MS;
    Base::Outcome<bool> outcome;
};

}  // namespace Veltra::VeltraCore::Scripts::Utils::VActions::Variances::Starts

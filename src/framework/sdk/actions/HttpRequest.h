#pragma once

#include "framework/sdk/actions/VAction.h"
#include "platform/Time.h"

#include <map>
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

private:
    std::optional<std::map<std::string, std::string>> headers;
    std::string jsonBody;
    std::string requestType = "GET";
    Platform::TimeSpan timeout = Platform::TimeSpan::FromSeconds(DEFAULT_TIMEOUT_SECONDS);
    std::string url;
    Base::Outcome<std::string> outcome;
};

/// Downloads a file in the background: `Invoke` returns at once. The file is written whole once it has all come, and
/// only then is the request done; a download that fails records why and writes nothing.
class FileGetRequest : public Base::StartAction {
public:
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

}  // namespace Veltra::VeltraCore::Scripts::Utils::VActions::Variances::Starts

#include "framework/sdk/sequences/HttpSequence.h"

#include "framework/sdk/VSdkException.h"
#include "framework/sdk/actions/HttpRequest.h"
#include "platform/Http.h"

#include <fmt/format.h>

#include <atomic>
#include <mutex>
#include <utility>

namespace Veltra::VeltraCore::Scripts::Utils::Sequences::Entity {

namespace {

using Exceptions::VSdkException;
using VActions::Variances::Starts::HttpRequest;

constexpr std::string_view CONTENT_TYPE = "Content-Type";
// An answer at or above this is the server's refusal.
constexpr int FIRST_ERROR_STATUS = 400;

/// The answer, written on the HTTP thread and read by the main thread's steps.
struct Exchange {
    std::atomic<bool> answered = false;
    std::mutex mutex;
    Platform::Http::Response response;
};

Core::Enumerator Exchanged(std::string method, std::string url, std::string jsonBody,
                           std::map<std::string, std::string> headers) {
    Platform::Http::Request request =
        HttpRequest::BuildRequest(std::move(method), std::move(url), jsonBody, headers,
                                  Platform::TimeSpan::FromSeconds(Platform::Http::DEFAULT_TIMEOUT_SECONDS));
    if (!request.body.empty() && headers.contains(std::string(CONTENT_TYPE))) {
        throw VSdkException("the headers already name a Content-Type for the JSON body");
    }
    // Shared with the callback, which may come after the sequence has been dropped.
    auto exchange = std::make_shared<Exchange>();
    Platform::Http::Send(std::move(request), [exchange](Platform::Http::Response response) {
        {
            std::lock_guard guard(exchange->mutex);
            exchange->response = std::move(response);
        }
        exchange->answered.store(true, std::memory_order_release);
    });
    while (!exchange->answered.load(std::memory_order_acquire)) {
        co_yield nullptr;
    }
    Platform::Http::Response response;
    {
        std::lock_guard guard(exchange->mutex);
        response = std::move(exchange->response);
    }
    if (response.status == 0) {
        throw VSdkException(response.error);
    }
    if (response.status >= FIRST_ERROR_STATUS) {
        throw VSdkException(fmt::format("HTTP {} {}", response.status, HttpRequest::StatusName(response.status)));
    }
    co_yield std::move(response.body);
}

}  // namespace

HttpSequence::HttpSequence(std::string requestType, std::string url, std::string jsonBody,
                           std::optional<std::map<std::string, std::string>> headers)
    : requestType(std::move(requestType)),
      url(std::move(url)),
      jsonBody(std::move(jsonBody)),
      headers(std::move(headers).value_or(std::map<std::string, std::string>{})) {}

std::shared_ptr<Core::IEnumerator> HttpSequence::Enumerator() {
    return std::make_shared<Core::Enumerator>(Exchanged(requestType, url, jsonBody, headers));
}

}  // namespace Veltra::VeltraCore::Scripts::Utils::Sequences::Entity

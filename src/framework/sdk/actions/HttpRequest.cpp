/*
 * Carries out HTTP exchanges as actions that store how they ended in an `Outcome`. `HttpRequest`
 * sends and then waits on the calling thread, `FileGetRequest` leaves the rest to the answer's
 * callback, and `NetCheckRequest` runs an `HttpRequest` of its own and reduces its ending to true
 * or false. In each of them status 0 means that no answer came, and a status outside 200 to 299 is
 * a failure.
 */
#include "framework/sdk/actions/HttpRequest.h"

#include "framework/sdk/VSdkException.h"
#include "platform/Files.h"
#include "platform/Http.h"

#include <algorithm>
#include <cctype>
#include <future>
#include <unordered_map>

namespace Veltra::VeltraCore::Scripts::Utils::VActions::Variances::Starts {

namespace {

using Exceptions::VSdkException;

bool IsBlank(std::string_view text) {
    // Empty text counts as blank, since `all_of` holds over no characters. The lambda takes an
    // unsigned char because `isspace` is undefined for the negative values that UTF-8 bytes have
    // where char is signed.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

/// A header name must be a token and neither part may break a line, or it could smuggle a header of its own.
bool ValidHeader(std::string_view name, std::string_view value) {
    constexpr std::string_view SEPARATORS = "()<>@,;:\\\"/[]?={} \t";
    // Codes 33 to 126 leave out control characters, the space and non-ASCII bytes: "X-Id" passes,
    // "X Id" and "X:Id" do not. An empty name is refused, an empty value is not.
    const bool nameOk = !name.empty() && std::all_of(name.begin(), name.end(), [&](unsigned char c) {
        return c > 32 && c < 127 && SEPARATORS.find(static_cast<char>(c)) == std::string_view::npos;
    });
    return nameOk && value.find_first_of("\r\n") == std::string_view::npos;
}

}  // namespace

std::string HttpRequest::StatusName(int status) {
    static const std::unordered_map<int, std::string_view> NAMES = {
        {300, "Ambiguous"},
        {301, "Moved"},
        {302, "Redirect"},
        {304, "NotModified"},
        {307, "RedirectKeepVerb"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {402, "PaymentRequired"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {406, "NotAcceptable"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "LengthRequired"},
        {413, "RequestEntityTooLarge"},
        {414, "RequestUriTooLong"},
        {415, "UnsupportedMediaType"},
        {422, "UnprocessableEntity"},
        {429, "TooManyRequests"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
        {505, "HttpVersionNotSupported"},
    };
    auto found = NAMES.find(status);
    // 404 gives "NotFound", while 418 is not in the table and gives "418".
    return found != NAMES.end() ? std::string(found->second) : std::to_string(status);
}

Platform::Http::Request HttpRequest::BuildRequest(std::string method, std::string url, const std::string& jsonBody,
                                                  const std::map<std::string, std::string>& headers,
                                                  Platform::TimeSpan timeout) {
    Platform::Http::Request request;
    request.method = std::move(method);
    request.url = std::move(url);
    request.timeoutSeconds = timeout.TotalSeconds();
    // A blank body leaves the request without a content type too.
    if (!IsBlank(jsonBody)) {
        request.body = jsonBody;
        request.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    }
    for (const auto& [name, value] : headers) {
        if (!ValidHeader(name, value)) {
            // The first bad header abandons the whole request, so none goes out with some of its
            // headers missing.
            throw VSdkException(fmt::format("the header \"{}\" is not allowed", name));
        }
        request.headers.emplace_back(name, value);
    }
    return request;
}

void HttpRequest::Invoke() {
    try {
        // Built inside the try, so a refused header becomes this action's failure like any other.
        Platform::Http::Request request =
            BuildRequest(requestType, url, jsonBody, headers.value_or(std::map<std::string, std::string>{}), timeout);
        request.maxBodyBytes = maxReplyBytes;
        // Turns the callback into a wait: `get` blocks until the callback sets the value. The
        // callback refers to this stack frame, so the wait can't be dropped, and it would never
        // end if the callback needed this very thread to run.
        std::promise<Platform::Http::Response> answer;
        std::future<Platform::Http::Response> answered = answer.get_future();
        Platform::Http::Send(std::move(request),
                             [&answer](Platform::Http::Response response) { answer.set_value(std::move(response)); });
        Platform::Http::Response response = answered.get();
        // Tested before the range, which 0 would fail as well: the error would then read "0" and
        // the body instead of the transport's reason.
        if (response.status == 0) {
            throw VSdkException(response.error);
        }
        if (response.status < 200 || response.status > 299) {
            throw VSdkException(StatusName(response.status) + response.body);
        }
        outcome.Succeed(std::move(response.body));
    } catch (...) {
        outcome.Fail(std::current_exception());
    }
}

void FileGetRequest::Invoke() {
    try {
        Platform::Http::Request request;
        request.url = url;
        // `shared_from_this` needs a request owned by a shared pointer; without one it throws, and
        // the outer handler records that.
        request.maxBodyBytes = MAX_FILE_BYTES;
        // Held by the answer, which may come after the caller has dropped the request.
        auto self = std::static_pointer_cast<FileGetRequest>(shared_from_this());
        Platform::Http::Send(std::move(request), [self](Platform::Http::Response response) {
            // The callback needs its own handler, since it may run after `Invoke` has returned and
            // the outer one is gone.
            try {
                if (response.status == 0) {
                    throw VSdkException(response.error);
                }
                if (response.status < 200 || response.status > 299) {
                    throw VSdkException(HttpRequest::StatusName(response.status) + response.body);
                }
                const std::filesystem::path file = self->destination;
                // The folders come first, and if they can't be made the write is not tried.
                if (!Platform::Files::CreateFolders(file.parent_path()) ||
                    !Platform::Files::WriteAtomic(file, response.body)) {
                    throw VSdkException("the download could not be written to " + self->destination);
                }
                // Set before the outcome, as the other order could show a done request still at 0.
                self->progress = 100;
                self->outcome.Succeed();
            } catch (...) {
                self->outcome.Fail(std::current_exception());
            }
        });
    } catch (...) {
        outcome.Fail(std::current_exception());
    }
}

void NetCheckRequest::SetProbeUrl(std::string url) {
    std::lock_guard guard(probeMutex);
    probeUrl = std::move(url);
}

std::string NetCheckRequest::ProbeUrl() {
    // Returns a copy made under the lock, so a later `SetProbeUrl` does not disturb a check under
    // way.
    std::lock_guard guard(probeMutex);
    return probeUrl;
}

void NetCheckRequest::Invoke() {
    const std::string url = ProbeUrl();
    if (url.empty()) {
        // Both are recorded: the failure gives the reason, and the false answer is what makes the
        // check done.
        outcome.Fail(std::make_exception_ptr(VSdkException("no probe address is set")));
        outcome.Succeed(false);
        return;
    }
    HttpRequest probe;
    probe.SetURL(url);
    // A single look: the connection is not kept open for later.
    probe.SetHeaders(std::map<std::string, std::string>{{"Connection", "close"}});
    probe.SetTimeout(Platform::TimeSpan::FromMilliseconds(timeoutMs));
    probe.SetMaxReplyBytes(MAX_REPLY_BYTES);
    probe.Invoke();
    if (std::exception_ptr failure = probe.Exception()) {
        outcome.Fail(failure);
    }
    // A 204 leaves no exception and gives true. A 404 passes on a failure that starts with
    // "NotFound" and gives false, yet the check itself is done.
    outcome.Succeed(probe.Done());
}

}  // namespace Veltra::VeltraCore::Scripts::Utils::VActions::Variances::Starts

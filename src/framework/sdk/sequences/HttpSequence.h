#pragma once

#include "framework/sdk/sequences/Sequence.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Veltra::VeltraCore::Scripts::Utils::Sequences::Entity {

/// One HTTP exchange as a sequence: it steps without blocking until the answer has come, then yields the body once
/// (the `TypedCurrent` of an outermost one) and ends. No answer, or an answer of 400 or more, fails it for good with
/// that error, which a sequence running it receives when it ends; only a `Cancel` can be continued, since a request
/// that failed has no body to go on with. A body that is not blank goes as JSON, so then the headers must not name a
/// "Content-Type" of their own. Main thread only; hold it in a `shared_ptr`.
class HttpSequence : public Core::TypedSequence<std::string> {
public:
    HttpSequence(std::string requestType, std::string url, std::string jsonBody,
                 std::optional<std::map<std::string, std::string>> headers);

    const std::string& RequestType() const { return requestType; }
    const std::string& URL() const { return url; }
    const std::string& JsonBody() const { return jsonBody; }
    const std::map<std::string, std::string>& Headers() const { return headers; }

protected:
    std::shared_ptr<Core::IEnumerator> Enumerator() override;
    void OnException(std::exception_ptr error) override { RecordException(std::move(error)); }

private:
    std::string requestType;
    std::string url;
    std::string jsonBody;
    std::map<std::string, std::string> headers;
};

}  // namespace Veltra::VeltraCore::Scripts::Utils::Sequences::Entity

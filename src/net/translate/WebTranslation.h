#pragma once

#include "engine/records/Json.h"
#include "net/translate/TranslateMessages.h"
#include "platform/Http.h"

#include <optional>
#include <string>

namespace Net::Translate {

/// Answers the server's translation questions from the web translation endpoint at the settings' address: one GET of
/// "/translate_a/single" per question, nothing cached, nothing retried. A failed or unreadable answer is logged and
/// the server hears nothing. With no address set the questions go unanswered, quietly.
class WebTranslation {
public:
    static constexpr const char* PATH = "/translate_a/single";

    static void SetHost(std::string host);
    static const std::string& Host();

    /// Asks the endpoint for `question` and, once it answers, sends the `CSTranslateRsp`.
    static void TranslateText(const SCTranslateReq& question);
    /// The endpoint's address for `question`, with every query value percent-encoded.
    static std::string RequestUrl(const SCTranslateReq& question);
    /// The answer to send for the endpoint's `response`; none when the response failed or cannot be read.
    static std::optional<CSTranslateRsp> OnRequestFinished(const SCTranslateReq& question,
                                                           const Platform::Http::Response& response);

    /// The translated pieces of the answer, joined in order.
    static std::string GetTranslation(const Engine::Json::value& answer);
    /// The language the endpoint detected; "unknown" when the answer has no place for it, none when the place is
    /// empty.
    static std::optional<std::string> GetDetectedSourceLanguage(const Engine::Json::value& answer);
};

}  // namespace Net::Translate

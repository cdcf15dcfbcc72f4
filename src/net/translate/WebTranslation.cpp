/*
 * Answers the server's translation questions through a web endpoint. TranslateText builds the URL
 * and sends the request; the response is handed to the main queue, where OnRequestFinished turns
 * it into a CSTranslateRsp that is then sent. A missing host, an HTTP failure or an unreadable
 * body ends the path without an answer to the server. SetHost has to be called before the first
 * question, since the host starts out empty.
 */
#include "net/translate/WebTranslation.h"

#include "platform/Codec.h"
#include "platform/Log.h"
#include "platform/Workers.h"

#include <fmt/format.h>

namespace Net::Translate {
namespace {

// The string is built on first use, so setting the host during static initialisation also works.
std::string& HostSetting() {
    static std::string host;
    return host;
}

bool Successful(const Platform::Http::Response& response) {
    return response.status >= 200 && response.status <= 299;
}

}  // namespace

void WebTranslation::SetHost(std::string host) {
    // PATH is appended to the host with nothing between them, so trailing slashes would end up
    // doubled: "host//" is kept as "host".
    while (!host.empty() && host.back() == '/') {
        host.pop_back();
    }
    HostSetting() = std::move(host);
}

const std::string& WebTranslation::Host() {
    return HostSetting();
}

std::string WebTranslation::RequestUrl(const SCTranslateReq& question) {
    // The conditional yields a temporary string in either case, and binding it to the reference
    // keeps it alive to the end of the function.
    const std::string& source = question.source_language.empty() ? std::string("auto") : question.source_language;
    // The values are encoded because a raw '&' or '#' in the text would end the q parameter early.
    return fmt::format("{}{}?client=gtx&sl={}&tl={}&dt=t&q={}", Host(), PATH, Platform::Codec::UrlEncode(source),
                       Platform::Codec::UrlEncode(question.target_language), Platform::Codec::UrlEncode(question.text));
}

void WebTranslation::TranslateText(const SCTranslateReq& question) {
    if (Host().empty()) {
        return;
    }
    Platform::Http::Request request;
    request.url = RequestUrl(question);
    // The question is captured by value, as the message it refers to may be gone when the response
    // arrives.
    Platform::Http::Send(std::move(request), [question](Platform::Http::Response response) {
        Platform::MainQueue::Post([question, response = std::move(response)] {
            if (std::optional<CSTranslateRsp> answer = OnRequestFinished(question, response)) {
                Platform::Log::Info("Translated \"{}\" ({} to {}): \"{}\"", question.text,
                                    answer->source_language.value_or("?"), question.target_language,
                                    answer->text_translated);
                answer->Send();
            }
        });
    });
}

std::optional<CSTranslateRsp> WebTranslation::OnRequestFinished(const SCTranslateReq& question,
                                                                const Platform::Http::Response& response) {
    if (!Successful(response)) {
        Platform::Log::Error("Web translation error={}",
                             response.error.empty() ? fmt::format("HTTP {}", response.status) : response.error);
        return std::nullopt;
    }
    boost::system::error_code failure;
    const Engine::Json::value answer = boost::json::parse(response.body, failure);
    if (failure || response.body.empty()) {
        Platform::Log::Error("The web translation's answer cannot be read: HTTP {}, {} bytes", response.status,
                             response.body.size());
        return std::nullopt;
    }
    std::optional<std::string> source = question.source_language;
    // A language named by the question is returned as it came; detection applies just to an empty
    // one or "auto".
    if (question.source_language.empty() || question.source_language == "auto") {
        source = GetDetectedSourceLanguage(answer);
    }
    return CSTranslateRsp(question, GetTranslation(answer), std::move(source));
}

// Joins the first part of each segment in the answer's first element: [[["Hallo ", "Hello ", null,
// null, 1], ["Welt", "World", null, null, 1]]] gives "Hallo Welt". Segments with fewer than five
// parts or a null first part are skipped, and an answer of another shape gives an empty string.
std::string WebTranslation::GetTranslation(const Engine::Json::value& answer) {
    std::string translation;
    const boost::json::array* root = answer.if_array();
    if (!root || root->empty()) {
        return translation;
    }
    const boost::json::array* segments = root->front().if_array();
    if (!segments) {
        return translation;
    }
    for (const Engine::Json::value& segment : *segments) {
        const boost::json::array* parts = segment.if_array();
        if (!parts || parts->size() < 5 || parts->front().is_null()) {
            continue;
        }
        if (const boost::json::string* piece = parts->front().if_string()) {
            translation.append(piece->c_str(), piece->size());
        } else {
            // A first part that is not a string is added as JSON text, so the number 7 becomes
            // "7".
            translation += boost::json::serialize(parts->front());
        }
    }
    return translation;
}

// Reads the first entry of the first list in the answer's ninth element: [["en"]] there gives
// "en". An answer too short to have that element, or with something other than an array in it,
// gives "unknown"; an array that holds no language gives null.
std::optional<std::string> WebTranslation::GetDetectedSourceLanguage(const Engine::Json::value& answer) {
    static const std::string UNKNOWN = "unknown";
    const boost::json::array* root = answer.if_array();
    if (!root || root->size() < 9) {
        return UNKNOWN;
    }
    const boost::json::array* detected = (*root)[8].if_array();
    if (!detected) {
        return UNKNOWN;
    }
    if (detected->empty()) {
        return std::nullopt;
    }
    const boost::json::array* languages = detected->front().if_array();
    if (!languages || languages->empty()) {
        return std::nullopt;
    }
    if (const boost::json::string* language = languages->front().if_string()) {
        return std::string(language->c_str(), language->size());
    }
    return boost::json::serialize(languages->front());
}

}  // namespace Net::Translate

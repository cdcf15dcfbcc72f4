/*
 * Strips markup from outgoing texts, fills requests and answers, and routes what arrives: an
 * answer goes to the listeners of onGetDataEvent, a question from the server to WebTranslation.
 */
#include "net/translate/TranslateMessages.h"

#include "net/translate/WebTranslation.h"
#include "platform/Codec.h"
#include "platform/Device.h"

namespace Net::Translate {

// Copies the stretches between tags. A '<' with no '>' after it ends the search and the rest is
// kept, so "1 < 2" stays whole; any pair counts as a tag, so "1 < 2 > 0" loses its middle.
std::string RemoveRichTextTags(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find('<', at);
        if (open == std::string_view::npos) {
            break;
        }
        const size_t close = text.find('>', open + 1);
        if (close == std::string_view::npos) {
            break;
        }
        plain.append(text.substr(at, open - at));
        at = close + 1;
    }
    plain.append(text.substr(at));
    return plain;
}

CSTranslateReq::CSTranslateReq() : request_uuid(Platform::Codec::NewGuid()) {}

CSTranslateReq::CSTranslateReq(std::string_view text) : CSTranslateReq(text, "", Platform::Device::Language()) {}

CSTranslateReq::CSTranslateReq(std::string_view text, std::string source, std::string target)
    : request_uuid(Platform::Codec::NewGuid()),
      text(RemoveRichTextTags(text)),
      source_language(std::move(source)),
      target_language(std::move(target)) {}

void SCTranslateRsp::OnData() {
    onGetDataEvent(*this);
}

void SCTranslateReq::OnData() {
    WebTranslation::TranslateText(*this);
}

CSTranslateRsp::CSTranslateRsp(const SCTranslateReq& question, std::string translated,
                               std::optional<std::string> source)
    : request_uuid(question.request_uuid),
      text_original(question.text),
      text_translated(std::move(translated)),
      source_language(std::move(source)),
      target_language(question.target_language) {}

}  // namespace Net::Translate

#pragma once

#include "engine/signals/Notice.h"
#include "net/messages/CSMessageWaitLoginSuccess.h"
#include "net/messages/VMessage.h"

#include <string>
#include <string_view>

/// The two translation exchanges with the game server. The client asks with `CSTranslateReq` and is answered with
/// `SCTranslateRsp`; the server asks with `SCTranslateReq`, and the client looks the text up at the web translation
/// endpoint and answers with `CSTranslateRsp`. The two are independent: a question of the server is never matched
/// against the client's own requests.
namespace Net::Translate {

/// `text` without its markup: every "<...>" tag is removed, so no colour or size tag reaches the server.
std::string RemoveRichTextTags(std::string_view text);

/// A text to translate into `target_language`; `source_language` empty lets the server detect it. Each request has a
/// fresh `request_uuid`, which its answer repeats.
class CSTranslateReq : public Message<CSTranslateReq, CSMessageWaitLoginSuccess, "cs_translate_req"> {
public:
    /// An empty request with a fresh uuid, for the message layer.
    CSTranslateReq();
    /// Into the device's language, the source left to the server.
    explicit CSTranslateReq(std::string_view text);
    CSTranslateReq(std::string_view text, std::string source, std::string target);

    std::string request_uuid;
    std::string text;
    std::string source_language;
    std::string target_language;

    DESCRIBE_MESSAGE(CSTranslateReq, (request_uuid, text, source_language, target_language))
};

/// The server's answer to a `CSTranslateReq`. Every listener of `onGetDataEvent` hears every answer and keeps those
/// whose uuid it waits for.
class SCTranslateRsp : public Message<SCTranslateRsp, SCMessage, "sc_translate_rsp"> {
public:
    static inline Engine::Notice<SCTranslateRsp> onGetDataEvent;

    std::string request_uuid;
    std::string text_original;
    std::string text_translated;
    std::string source_language;
    std::string target_language;

    void OnData() override;

    DESCRIBE_MESSAGE(SCTranslateRsp, (request_uuid, text_original, text_translated, source_language, target_language))
};

/// The server asks for a translation; the client fetches it from the web endpoint and answers in the background.
class SCTranslateReq : public Message<SCTranslateReq, SCMessage, "sc_translate_req"> {
public:
    std::string request_uuid;
    std::string text;
    std::string target_language;
    std::string source_language;

    void OnData() override;

    DESCRIBE_MESSAGE(SCTranslateReq, (request_uuid, text, target_language, source_language))
};

/// The client's answer to an `SCTranslateReq`: its uuid, text and target, with the translation and the source
/// language used or detected.
class CSTranslateRsp : public Message<CSTranslateRsp, CSMessageWaitLoginSuccess, "cs_translate_rsp"> {
public:
    CSTranslateRsp() = default;
    CSTranslateRsp(const SCTranslateReq& question, std::string translated, std::optional<std::string> source);

    std::string request_uuid;
    std::string text_original;
    std::string text_translated;
    /// Null when the endpoint's answer names no language.
    std::optional<std::string> source_language;
    std::string target_language;

    DESCRIBE_MESSAGE(CSTranslateRsp, (request_uuid, text_original, text_translated, source_language, target_language))
};

}  // namespace Net::Translate

#pragma once

#include "net/messages/VMessage.h"

#include <string>

/// The session's own messages: the handshake, the keep-alive, the acknowledgement and the server's close order.
namespace Net {

/// The first message on a freshly connected channel; carries the session's id.
class CSInitSession : public Message<CSInitSession, CSMessage, "v_cs_init_session"> {
public:
    CSInitSession() = default;
    explicit CSInitSession(std::string sessionId) : sessionId(std::move(sessionId)) {}

    std::string sessionId;

    DESCRIBE_MESSAGE(CSInitSession, (sessionId))
};

/// The server's answer to the handshake; its arrival starts the session, whatever its state.
class SCInitSession : public Message<SCInitSession, SCMessage, "v_sc_init_session"> {
public:
    static constexpr int STATE_NEW_SESSION = 0;
    static constexpr int STATE_OLD_SESSION = 1;

    int state = STATE_NEW_SESSION;

    int GetState() const { return state; }
    void OnData() override {}

    DESCRIBE_MESSAGE(SCInitSession, (state))
};

/// The server ends the session; the session handles it before any `OnData`, and stays closed.
class SCCloseSession : public Message<SCCloseSession, SCMessage, "v_sc_close_session"> {
public:
    int reason = 0;

    void OnData() override {}

    DESCRIBE_MESSAGE(SCCloseSession, (reason))
};

class VPing : public Message<VPing, CSMessage, "v_ping"> {
public:
    DESCRIBE_MESSAGE(VPing, ())
};

class VPong : public Message<VPong, SCMessage, "v_pong"> {
public:
    void OnData() override {}

    DESCRIBE_MESSAGE(VPong, ())
};

/// An acknowledgement and a request's verdict, in both directions: the client sends one to acknowledge a server
/// message, and a received one completes the reply handle with its `_id`.
class CSSCResponse : public Message<CSSCResponse, SCMessage, "cs_sc_response"> {
public:
    CSSCResponse() = default;
    CSSCResponse(std::string messageId, bool success, std::string message, std::string code)
        : success(success), code(std::move(code)), message(std::move(message)) {
        _id = std::move(messageId);
    }

    bool success = false;
    std::string code;
    std::string message;

    /// Hands it to `VFutureManager`.
    void OnData() override;

    DESCRIBE_MESSAGE(CSSCResponse, (success, code, message))
};

}  // namespace Net

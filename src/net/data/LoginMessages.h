#pragma once

#include "net/messages/VMessage.h"

#include <string>

// Login, new account and account binding on the game server. The server's answers act on `UserDataManager`.

/// Names sent as text in the binding messages.
enum class BindType { facebook = 0, google = 1, apple = 2 };
enum class BindId { fb_id = 0, gg_id = 1, apple_id = 2 };

/// The login of every new session with the account in the record; a first run sends code 0 and an empty token.
class CsLogin : public Net::Message<CsLogin, Net::CSMessage, "cs_login"> {
public:
    int code = 0;
    std::string token;
    std::string device_id;
    int sequence = 0;

    CsLogin() = default;
    CsLogin(int code, std::string token, std::string device_id, int sequence)
        : code(code), token(std::move(token)), device_id(std::move(device_id)), sequence(sequence) {}

    DESCRIBE_MESSAGE(CsLogin, (code, token, device_id, sequence))
};

/// The server made an account for this device.
class ScNewAccount : public Net::Message<ScNewAccount, Net::SCMessage, "sc_new_account"> {
public:
    int code = 0;
    std::string token;
    std::string countryCode;

    void OnData() override;

    DESCRIBE_MESSAGE(ScNewAccount, (code, token, countryCode))
};

/// The login's verdict; `update_status` 1 asks for the record.
class ScLogin : public Net::Message<ScLogin, Net::SCMessage, "sc_login"> {
public:
    static constexpr int LOGIN_ACCEPTED = 0;
    static constexpr int LOGIN_REFUSED = 1;
    static constexpr int UPDATE_NOT_NEEDED = 0;
    static constexpr int UPDATE_WANTED = 1;

    int login_status = 0;
    int update_status = 0;
    std::string error_message;

    void OnData() override;

    DESCRIBE_MESSAGE(ScLogin, (login_status, update_status, error_message))
};

/// Binds an outside account; `bind_data` is the JSON text of a `BindData`.
class CsBindData : public Net::Message<CsBindData, Net::CSMessage, "cs_bind_data"> {
public:
    std::string bind_type;
    std::string bind_id;
    std::string bind_data;

    CsBindData() = default;
    CsBindData(std::string bind_type, std::string bind_id, std::string bind_data)
        : bind_type(std::move(bind_type)), bind_id(std::move(bind_id)), bind_data(std::move(bind_data)) {}

    DESCRIBE_MESSAGE(CsBindData, (bind_type, bind_id, bind_data))
};

/// The binding's verdict; only "FIRST_TIME" (in any letter case) changes the record.
class ScBindRsp : public Net::Message<ScBindRsp, Net::SCMessage, "sc_bind_data_rsp"> {
public:
    static constexpr std::string_view FIRST_TIME = "FIRST_TIME";

    std::string bind_type;
    std::string bind_id;
    std::string bind_data;
    std::string bind_status;

    void OnData() override;

    DESCRIBE_MESSAGE(ScBindRsp, (bind_type, bind_id, bind_data, bind_status))
};

/// The account's record on the server, sent after a binding; it replaces the device's. Kept as it came, so that a
/// record without its parts can be told apart and ignored.
class ScBindDataUpdate : public Net::Message<ScBindDataUpdate, Net::SCMessage, "sc_bind_data_update"> {
public:
    boost::json::value clientData;

    void OnData() override;

    DESCRIBE_MESSAGE(ScBindDataUpdate, (clientData))
};

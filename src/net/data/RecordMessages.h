#pragma once

#include "net/messages/VMessage.h"
#include "net/userdata/ClientData.h"

#include <string>

// The player record's uploads and the server's replacements. A replacement arrives as the JSON it came in, so that
// one without its parts can be told apart and ignored.

/// The first upload of an install: the whole record as an object.
class CsUpdateData : public Net::Message<CsUpdateData, Net::CSMessage, "cs_update_data"> {
public:
    Veltra::Mosswork::UserData::ClientData clientData;

    CsUpdateData() = default;
    explicit CsUpdateData(Veltra::Mosswork::UserData::ClientData clientData) : clientData(std::move(clientData)) {}

    DESCRIBE_MESSAGE(CsUpdateData, (clientData))
};

/// Every later upload: the record's compressed text (see `JsonCompressing`).
class CsUpdateDataEncode : public Net::Message<CsUpdateDataEncode, Net::CSMessage, "cs_update_data_encoded"> {
public:
    std::string clientData;

    CsUpdateDataEncode() = default;
    explicit CsUpdateDataEncode(std::string clientData) : clientData(std::move(clientData)) {}

    DESCRIBE_MESSAGE(CsUpdateDataEncode, (clientData))
};

/// The server's whole record.
class ScUpdateAllData : public Net::Message<ScUpdateAllData, Net::SCMessage, "sc_update_all_data"> {
public:
    boost::json::value clientData;

    void OnData() override;

    DESCRIBE_MESSAGE(ScUpdateAllData, (clientData))
};

/// The server's whole record, compressed.
class ScUpdateAllDataDecode : public Net::Message<ScUpdateAllDataDecode, Net::SCMessage, "sc_update_all_data_decoded"> {
public:
    std::string clientData;

    void OnData() override;

    DESCRIBE_MESSAGE(ScUpdateAllDataDecode, (clientData))
};

/// The server's game state alone, with its save counter.
class ScUpdateGameData : public Net::Message<ScUpdateGameData, Net::SCMessage, "sc_update_game_data"> {
public:
    int sequence = 0;
    boost::json::value gameData;

    void OnData() override;

    DESCRIBE_MESSAGE(ScUpdateGameData, (sequence, gameData))
};

#pragma once

#include "net/messages/VMessage.h"
#include "net/userdata/ClientData.h"

#include <string>

// The player record's uploads and the server's replacements. A replacement arrives as the JSON it came in, so that
// one without its parts can be told apart and ignored.

/// The first upload of an install: the whole record as an object.
class CsUpdateData : public Net::Message<CsUpdateData, Net::CSMessage> {
public:
    static constexpr std::string_view EVENT = "cs_update_data";
    static constexpr std::string_view NAME = "CsUpdateData";

    Veltra::Mosswork::UserData::ClientData clientData;

    CsUpdateData() = default;
    explicit CsUpdateData(Veltra::Mosswork::UserData::ClientData clientData) : clientData(std::move(clientData)) {}

    DESCRIBE(CsUpdateData, (Net::CSMessage), (clientData))
};

/// Every later upload: the record's compressed text (see `JsonCompressing`).
class CsUpdateDataEncode : public Net::Message<CsUpdateDataEncode, Net::CSMessage> {
public:
    static constexpr std::string_view EVENT = "cs_update_data_encoded";
    static constexpr std::string_view NAME = "CsUpdateDataEncode";

    std::string clientData;

    CsUpdateDataEncode() = default;
    explicit CsUpdateDataEncode(std::string clientData) : clientData(std::move(clientData)) {}

    DESCRIBE(CsUpdateDataEncode, (Net::CSMessage), (clientData))
};

/// The server's whole record.
class ScUpdateAllData : public Net::Message<ScUpdateAllData, Net::SCMessage> {
public:
    static constexpr std::string_view EVENT = "sc_update_all_data";
    static constexpr std::string_view NAME = "ScUpdateAllData";

    boost::json::value clientData;

    void OnData() override;

    DESCRIBE(ScUpdateAllData, (Net::SCMessage), (clientData))
};

/// The server's whole record, compressed.
class ScUpdateAllDataDecode : public Net::Message<ScUpdateAllDataDecode, Net::SCMessage> {
public:
    static constexpr std::string_view EVENT = "sc_update_all_data_decoded";
    static constexpr std::string_view NAME = "ScUpdateAllDataDecode";

    std::string clientData;

    void OnData() override;

    DESCRIBE(ScUpdateAllDataDecode, (Net::SCMessage), (clientData))
};

/// The server's game state alone, with its save counter.
class ScUpdateGameData : public Net::Message<ScUpdateGameData, Net::SCMessage> {
public:
    static constexpr std::string_view EVENT = "sc_update_game_data";
    static constexpr std::string_view NAME = "ScUpdateGameData";

    int sequence = 0;
    boost::json::value gameData;

    void OnData() override;

    DESCRIBE(ScUpdateGameData, (Net::SCMessage), (sequence, gameData))
};

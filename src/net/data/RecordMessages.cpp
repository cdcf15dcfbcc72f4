/*
 * Turns the server's replacement messages into typed records and passes them to UserDataManager,
 * which takes them over and restarts the game; one that cannot be read whole is logged and changes
 * nothing.
 */
#include "net/data/RecordMessages.h"

#include "net/data/JsonCompressing.h"
#include "net/data/UserDataManager.h"
#include "platform/Log.h"

using Veltra::Mosswork::UserData::Data::UserDataManager;

namespace {

void Ignore(std::string_view event) {
    Platform::Log::Warning("{} without a whole record is ignored", event);
}

}  // namespace

void ScUpdateAllData::OnData() {
    if (auto record = UserDataManager::ReadRecord(clientData)) {
        UserDataManager::Instance().UpdateAllDataFromServer(*record);
    } else {
        Ignore(EVENT);
    }
}

void ScUpdateAllDataDecode::OnData() {
    // A failed unpacking gives an empty text, which holds no record parts, so it ends in Ignore
    // like a malformed record.
    if (auto record = UserDataManager::ReadRecord(JsonCompressing::Decompressing(clientData))) {
        UserDataManager::Instance().UpdateAllDataFromServer(*record);
    } else {
        Ignore(EVENT);
    }
}

void ScUpdateGameData::OnData() {
    if (!gameData.is_object()) {
        Ignore(EVENT);
        return;
    }
    try {
        auto game = Engine::Json::FromJson<Veltra::Mosswork::UserData::GameData>(gameData);
        UserDataManager::Instance().UpdateGameDataFromServer(sequence, game);
    } catch (const std::exception&) {
        Ignore(EVENT);
    }
}

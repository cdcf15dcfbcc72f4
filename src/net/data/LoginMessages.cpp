/*
 * Hands each login and binding answer to the one UserDataManager; a bound record that ReadRecord
 * does not accept is dropped silently and the device's record stays as it is.
 */
#include "net/data/LoginMessages.h"

#include "net/data/UserDataManager.h"

using Veltra::Mosswork::UserData::Data::UserDataManager;

void ScNewAccount::OnData() {
    UserDataManager::Instance().InitToken(*this);
}

void ScLogin::OnData() {
    UserDataManager::Instance().ScLoginResponse(*this);
}

void ScBindRsp::OnData() {
    UserDataManager::Instance().BindReponse(*this);
}

void ScBindDataUpdate::OnData() {
    if (auto record = UserDataManager::ReadRecord(clientData)) {
        UserDataManager::Instance().BindDataFromServer(*record);
    }
}

/*
 * Stores the Elo rating from a received message in the SDK data pool under F_ELO_TO_SERVER.
 */
#include "net/reports/LevelReports.h"

#include "framework/sdk/store/VDataPool.h"
#include "net/data/UserDataManager.h"

void SCEloInfo::OnData() {
    Veltra::VeltraCore::Scripts::Repositories::VDataPool::Instance().Save(
        Veltra::Mosswork::UserData::Data::UserDataManager::F_ELO_TO_SERVER, elo);
}

#include "net/reports/LevelReports.h"

#include "framework/sdk/store/VDataPool.h"
#include "net/data/Database.h"
#include "net/data/UserDataManager.h"

void SCEloInfo::OnData() {
    Veltra::VeltraCore::Scripts::Repositories::VDataPool::Instance().Save(
        Veltra::Mosswork::UserData::Data::UserDataManager::F_ELO_TO_SERVER, elo);
}

void FirstTryWinCounter::SendWinMessage() {
    Send(CsStatusLevel::WIN);
}

void FirstTryWinCounter::SendLoseMessage() {
    Send(CsStatusLevel::LOSS);
}

void FirstTryWinCounter::SendReviveMessage(bool /*withAds*/) {
    Send(CsStatusLevel::SECOND_CHANCE);
}

void FirstTryWinCounter::Send(int status) {
    CsStatusLevel report;
    report.level = Tavimo::Runtime::Database::Level();
    report.status = status;
    report.Send();
}

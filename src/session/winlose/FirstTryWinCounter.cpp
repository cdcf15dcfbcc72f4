/*
 * Turns win, lose, revive and more-moves notices into `CsStatusLevel` reports. The handlers differ
 * just in the status they pass to `Send`, which adds the level and sends the message.
 */
#include "session/winlose/FirstTryWinCounter.h"

#include "net/data/Database.h"
#include "net/reports/LevelReports.h"
#include "session/revive/ReviveController.h"
#include "session/winlose/WinLoseManager.h"

namespace Tavimo::Runtime {

void FirstTryWinCounter::OnCreate() {
    // The subscriptions end with this component.
    WinLoseManager::OnWin.Subscribe(*this, [] { SendWinMessage(); });
    WinLoseManager::OnLose.Subscribe(*this, [] { SendLoseMessage(); });
    UI::ReviveController::OnRevive.Subscribe(*this, [](bool withAds) { SendReviveMessage(withAds); });
    UI::ReviveController::OnMoreMoves.Subscribe(*this, [](bool withAds) { SendReviveMessage(withAds); });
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
    // Winning level 12 reports 12, as the manager raises `OnWin` before storing 13. Extra levels
    // leave this number unchanged, so they share it.
    report.level = Database::Level();
    report.status = status;
    report.Send();
}

}  // namespace Tavimo::Runtime

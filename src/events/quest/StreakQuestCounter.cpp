/*
 * Passes the level's outcomes on to StreakQuestDataController, which works on the stored streak;
 * the component keeps no count of its own. A loss and a following revive cancel out: a streak of 3
 * drops to 2 and returns to 3.
 */
#include "events/quest/StreakQuestCounter.h"

#include "events/quest/StreakQuestDataController.h"
#include "session/revive/ReviveController.h"
#include "session/winlose/WinLoseManager.h"

namespace Tavimo::Runtime::StreakQuest {

bool StreakQuestCounter::OnSignal(const RetrySignal&) {
    StreakQuestDataController::LossStreak();
    return true;
}

void StreakQuestCounter::OnStart() {
    WinLoseManager::OnWin.Subscribe(*this, [] { StreakQuestDataController::AddStreak(); });
    WinLoseManager::OnLose.Subscribe(*this, [] { StreakQuestDataController::LossStreak(); });
    // The flag is ignored here and below: either value gives the step back.
    UI::ReviveController::OnRevive.Subscribe(*this, [](bool) { StreakQuestDataController::AddStreak(); });
    UI::ReviveController::OnMoreMoves.Subscribe(*this, [](bool) { StreakQuestDataController::AddStreak(); });
}

}  // namespace Tavimo::Runtime::StreakQuest

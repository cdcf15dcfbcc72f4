/*
 * Checks a match level after each `BoardSignal` and ends it when it is won or lost.
 * `TribeWinLoseManager` asks its win strategy first and its lose strategy second, and
 * `TribeWinStrategy` reports a win to the battle service.
 */
#include "events/tribe/match/TribeWinLoseManager.h"

#include "events/tribe/ITribeBattleService.h"
#include "events/tribe/match/TribeLevelManager.h"
#include "framework/audio/IVibration.h"
#include "framework/services/Service.h"

namespace Tavimo::Runtime::Event::TribeBattle {

using Brackwell::Runtime::IVibration;

TribeWinStrategy::TribeWinStrategy() {
    // A new level clears the flag; without this only the first win would be reported.
    subscription = Engine::Signals::Subscribe<LevelSignal>(owner, [this](const LevelSignal&) { isComplete = false; });
}

void TribeWinStrategy::OnLevelCompleted() {
    if (isComplete) {
        return;
    }
    // Set before the match is checked, so a win after the match's end also uses up this level's
    // one report.
    isComplete = true;
    const TribeLevelManager* manager = TribeLevelManager::Current();
    if (manager && !manager->IsMatchEnd()) {
        Brackwell::Runtime::Service<Service::ITribeBattleService>::Impl().CompleteLevel();
    }
}

void TribeWinLoseManager::OnCreate() {
    MonoSubscriber::OnCreate();
    // `OnSignal` uses both strategies without a null test, so they must exist before the first
    // board signal.
    winStrategy = std::make_unique<TribeWinStrategy>();
    loseStrategy = std::make_unique<TribeLoseStrategy>();
}

bool TribeWinLoseManager::OnSignal(const BoardSignal&) {
    LevelManager* manager = LevelManager::Instance();
    auto& vibration = Brackwell::Runtime::Service<IVibration>::Impl();
    // Tested before the loss, so a board that meets both conditions counts as won.
    if (winStrategy->IsWin()) {
        if (manager) {
            manager->stopCheckQueue = true;
        }
        WinLoseManager::OnWin();
        winStrategy->OnLevelCompleted();
        vibration.Success();
        return true;
    }
    const LoseState state = loseStrategy->CheckLoseState();
    if (state == LoseState::NONE) {
        return true;
    }
    WinLoseManager::OnLose();
    loseStrategy->OnLoseGame(state);
    vibration.Failure();
    return true;
}

}  // namespace Tavimo::Runtime::Event::TribeBattle

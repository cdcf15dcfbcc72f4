#include "session/winlose/WinLoseManager.h"

#include "board/level/BoardEntity.h"
#include "board/tiles/TileEntity.h"
#include "engine/scene/Transform.h"
#include "engine/signals/Signals.h"
#include "framework/audio/IVibration.h"
#include "framework/services/Service.h"
#include "framework/widgets/InputBlockers.h"
#include "net/data/Database.h"
#include "platform/Log.h"
#include "session/hud/TargetBar.h"

#include <algorithm>

namespace Tavimo::Runtime {

ScoreWinStrategy::ScoreWinStrategy() {
    subscription = Engine::Signals::Subscribe<LevelSignal>(owner, [this](const LevelSignal&) {
        levelIsLoaded = true;
        isComplete = false;
    });
}

bool ScoreWinStrategy::IsWin() {
    if (!levelIsLoaded) {
        return false;
    }
    const LevelManager* manager = LevelManager::Instance();
    const TargetBar* bar = TargetBar::Instance();
    if (!manager || !bar || bar->Score() < manager->TotalHexRequired()) {
        return false;
    }
    const LevelRequirementManager* goals = manager->GetLevelRequirementManager();
    return !goals || goals->IsMatchAllRequirements();
}

void ScoreWinStrategy::OnLevelCompleted() {
    if (isComplete) {
        return;
    }
    isComplete = true;
    Database::SetLevel(Database::Level() + 1);
    // The level-complete report and the clan and contest scores come with their own features.
}

LoseState LoseStrategy::CheckLoseState() {
    const LevelManager* manager = LevelManager::Instance();
    if (!manager) {
        return LoseState::NONE;
    }
    const BoardEntity* board = manager->GetBoardEntity();
    const bool anyFree =
        board && std::any_of(board->TileEntities.begin(), board->TileEntities.end(),
                             [](const Engine::Ref<TileEntity>& tile) { return tile && tile->Available(); });
    if (!anyFree) {
        return LoseState::OutOfSpace;
    }
    const TargetBar* bar = TargetBar::Instance();
    if (manager->MaxMoves() > 0 && bar && bar->MoveCount() >= manager->MaxMoves()) {
        return LoseState::OutOfMove;
    }
    return LoseState::NONE;
}

void LoseStrategy::OnLoseGame(LoseState state) {
    if (state == LoseState::NONE) {
        return;
    }
    // The lose and out-of-moves popups come with the end-of-level screens.
    loseAudio.Play();
}

void WinLoseManager::OnCreate() {
    MonoSubscriber::OnCreate();
    // A new level (next, retry or undo) frees the input that a win blocked.
    levelSubscription = Engine::Signals::Subscribe<LevelSignal>(*this, [](const LevelSignal&) {
        if (auto* blocker = UI::BlockUIInGame::Instance()) {
            blocker->Unlock();
        }
    });
    loseStrategy = std::make_unique<LoseStrategy>(loseAudio);
    winStrategy = std::make_unique<ScoreWinStrategy>();
}

bool WinLoseManager::OnSignal(const BoardSignal&) {
    LevelManager* manager = LevelManager::Instance();
    if (winStrategy->IsWin()) {
        if (manager) {
            manager->stopCheckQueue = true;
            manager->OnWin();
        }
        // Nothing on the board may change between the win and the level-end effects: an undo would lock the level.
        if (auto* blocker = UI::BlockUIInGame::Instance()) {
            blocker->Block(true);
        }
        InvokeWin();
        winStrategy->OnLevelCompleted();
        pendingWait.Stop();
        pendingWait = StartRoutine(IEWaitToPlayEffectChain());
        Brackwell::Runtime::Service<Brackwell::Runtime::IVibration>::Impl().Success();
        return true;
    }
    const LoseState state = loseStrategy->CheckLoseState();
    if (state == LoseState::NONE) {
        return true;
    }
    Platform::Log::Info("Level lost: {}", state == LoseState::OutOfSpace ? "out of space" : "out of moves");
    InvokeLose();
    loseStrategy->OnLoseGame(state);
    Brackwell::Runtime::Service<Brackwell::Runtime::IVibration>::Impl().Failure();
    return true;
}

Engine::Routine WinLoseManager::IEWaitToPlayEffectChain() {
    co_await Engine::Until([] {
        const TargetBar* bar = TargetBar::Instance();
        return !bar || bar->RemainBarFill() == 0;
    });
    // The level-end effect chain comes with the end-of-level screens; the input block stays until the next load.
}

}  // namespace Tavimo::Runtime

/*
 * Decides on each `BoardSignal` whether the level is won, lost or still going, and carries out
 * what follows. `WinLoseManager` asks the win strategy first and the lose strategy only if there
 * is no win. On a win it fills the logger's cache, blocks input, raises `OnWin` and lets
 * `ScoreWinStrategy` store the progress and send the report built from that cache; a routine then
 * waits for the score bar before starting the effects. On a loss it logs, raises `OnLose` and has
 * `LoseStrategy` show the popup that fits the reason.
 */
#include "session/winlose/WinLoseManager.h"

#include "board/level/BoardEntity.h"
#include "board/tiles/TileEntity.h"
#include "engine/scene/Transform.h"
#include "engine/signals/Signals.h"
#include "engine/tweens/Sequence.h"
#include "framework/audio/IVibration.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "framework/widgets/InputBlockers.h"
#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "net/data/Database.h"
#include "platform/Log.h"
#include "session/effects/EffectChain.h"
#include "session/hud/TargetBar.h"
#include "session/results/LosePopUp.h"
#include "session/winlose/LevelCompleteMessages.h"
#include "session/winlose/WinLoseLogger.h"
#include "social/clans/IClanService.h"
#include "social/weekly/WeeklyContestEventManager.h"

#include <algorithm>

namespace Tavimo::Runtime {

ScoreWinStrategy::ScoreWinStrategy() {
    // Each `LevelSignal` clears `isComplete`, so the next win counts again, a replay of the same
    // level included. `levelIsLoaded` stays true after the first signal.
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
    // Reaching the target exactly is enough: with 100 required, a score of 100 passes and 99 does
    // not.
    if (!manager || manager->Progress().Score() < manager->TotalHexRequired()) {
        return false;
    }
    const LevelRequirementManager* goals = manager->GetLevelRequirementManager();
    // A level without a requirement manager has no further goals, so the score alone decides.
    return !goals || goals->IsMatchAllRequirements();
}

void ScoreWinStrategy::OnLevelCompleted() {
    // `IsWin` does not look at this flag, so a further board signal on a won level can lead here
    // again. Without the check the player would advance twice for one win.
    if (isComplete) {
        return;
    }
    isComplete = true;
    // With `MaxLevel` 50, winning level 50 still takes the built-in path and stores 51. From then
    // on the stored level stays at 51 and each win raises the extra level instead, without a clan
    // update or a level report.
    if (Database::Level() >
        Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig::Instance<LevelConfig>()->MaxLevel) {
        LevelManager::SetExtraLevel(LevelManager::ExtraLevel() + 1);
    } else {
        CompleteBuiltInLevel();
    }
    // An extra level counts in the weekly contest too; the contest is a bonus that may not cost the player the level.
    try {
        Leaderboard::WeeklyContest::WeeklyContestEventManager::CheckAndAddScore(1);
    } catch (const std::exception& error) {
        Platform::Log::Warning("The weekly contest did not count the win: {}", error.what());
    }
}

void ScoreWinStrategy::CompleteBuiltInLevel() {
    Database::SetLevel(Database::Level() + 1);
    // The clan's score is a bonus: nothing it does may cost the player the level.
    try {
        Brackwell::Runtime::Service<Clan::IClanService>::Impl().UpdateClanScore();
    } catch (const std::exception& error) {
        Platform::Log::Warning("The clan score was not sent: {}", error.what());
    }
    // The stored level has already moved on, so the report uses what `OnSignal` cached before
    // calling the strategy. Reading `Database::Level()` here would name the next level.
    const WinLoseLogger& logger = WinLoseLogger::Instance();
    CsCompleteLevelTavimo report;
    report.level = logger.CacheLogLevel;
    report.durationInSec = logger.CacheDuration;
    report.moveCount = logger.CacheMoveCount;
    report.Send();
}

bool LoseStrategy::FreeForLoseTest(const TileEntity& tile) {
    if (tile.Available()) {
        return true;
    }
    // The cast gives null for a tile that cannot be locked, so such a tile counts as free only
    // through `Available`.
    const auto* lockable = dynamic_cast<const ILockableTile*>(&tile);
    return lockable && lockable->IsUnlocking() && tile.Empty();
}

LoseState LoseStrategy::CheckLoseState() {
    const LevelManager* manager = LevelManager::Instance();
    if (!manager) {
        return LoseState::NONE;
    }
    const BoardEntity* board = manager->GetBoardEntity();
    const bool anyFree =
        board && std::any_of(board->TileEntities.begin(), board->TileEntities.end(),
                             [](const Engine::Ref<TileEntity>& tile) { return tile && FreeForLoseTest(*tile); });
    // Space is tested before moves, so a full board on the last move reports `OutOfSpace`. A
    // missing board has no free tile and ends up here too.
    if (!anyFree) {
        return LoseState::OutOfSpace;
    }
    // A limit of 0 or less means unlimited moves. With a limit of 20 the level is lost once 20
    // moves are counted, unless that move won, as the caller tests for a win first.
    if (manager->MaxMoves() > 0 && manager->Progress().MoveCount() >= manager->MaxMoves()) {
        return LoseState::OutOfMove;
    }
    return LoseState::NONE;
}

void LoseStrategy::OnLoseGame(LoseState state) {
    if (state == LoseState::NONE) {
        return;
    }
    UI::LoseResultPopUp* popup = nullptr;
    if (state == LoseState::OutOfMove) {
        popup = Brackwell::Runtime::PopUp::GetDefault<UI::OutOfMovePopup>();
    } else if (state == LoseState::OutOfSpace) {
        popup = Brackwell::Runtime::PopUp::GetDefault<UI::LosePopUp>();
    }
    if (!popup) {
        return;
    }
    popup->SetupRequirements();
    // The callback runs after this method has returned, so it holds its own copy of the sound and
    // does not depend on the strategy.
    Engine::Audio sound = loseAudio;
    Engine::Sequence show;
    show.AppendCallback([sound] { sound.Play(); });
    // Asked for now, so input is held from the decision until the popup is up.
    show.Append(Brackwell::Runtime::DoShow(*popup));
    show.SetDelay(LOSE_POPUP_DELAY_SECONDS);
}

void WinLoseManager::OnCreate() {
    MonoSubscriber::OnCreate();
    // A new level (next, retry or undo) frees the input that a win blocked.
    levelSubscription = Engine::Signals::Subscribe<LevelSignal>(*this, [](const LevelSignal&) {
        if (auto* blocker = UI::BlockUIInGame::Instance()) {
            blocker->Unlock();
        }
    });
    // The strategy takes a copy, so changing `loseAudio` after this point does not reach it.
    loseStrategy = std::make_unique<LoseStrategy>(loseAudio);
    winStrategy = std::make_unique<ScoreWinStrategy>();
    WinLoseLogger::Instance().Init();
}

bool WinLoseManager::OnSignal(const BoardSignal&) {
    LevelManager* manager = LevelManager::Instance();
    if (winStrategy->IsWin()) {
        WinLoseLogger& logger = WinLoseLogger::Instance();
        // The cache must be filled before `OnLevelCompleted`, which builds the server report from
        // it.
        logger.CacheMoveCount = manager ? manager->Progress().MoveCount() : 0;
        if (manager) {
            logger.CacheDuration = (Platform::Clock::Now() - manager->StartTime()).TotalSeconds();
            logger.CacheLogLevel = manager->CurrentAssetLevelIndex();
        }
        if (manager) {
            manager->stopCheckQueue = true;
            manager->OnWin();
        }
        // Nothing on the board may change between the win and the level-end effects: an undo would lock the level.
        if (auto* blocker = UI::BlockUIInGame::Instance()) {
            blocker->Block(true);
        }
        // Listeners run before the strategy advances the player, so they still read the level just
        // won. Swapping these two calls would make `FirstTryWinCounter` report the level after it.
        InvokeWin();
        winStrategy->OnLevelCompleted();
        // A wait left from an earlier win is stopped first; otherwise both could start the effect
        // chain.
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
    WinLoseLogger::Instance().LogLose();
    InvokeLose();
    loseStrategy->OnLoseGame(state);
    Brackwell::Runtime::Service<Brackwell::Runtime::IVibration>::Impl().Failure();
    return true;
}

Engine::Routine WinLoseManager::IEWaitToPlayEffectChain() {
    co_await Engine::Until([] {
        const TargetBar* bar = TargetBar::Instance();
        // A scene without a target bar has nothing to wait for, and the routine goes straight on.
        return !bar || bar->RemainBarFill() == 0;
    });
    // Looked up after the wait, since the manager may have changed or gone by then. Without a
    // chain the routine ends before the unlock below.
    const LevelManager* manager = LevelManager::Instance();
    auto* chain = manager ? manager->GetObject().GetComponent<EffectChain>() : nullptr;
    if (!chain) {
        co_return;
    }
    // The win popup sits under the in-level blocker: the chain takes over. Its popup holds all input from the moment
    // the chain is built until the popup is up, so nothing on the board can be touched in between.
    if (auto* blocker = UI::BlockUIInGame::Instance()) {
        blocker->Unlock();
    }
    chain->PlayEffect();
}

}  // namespace Tavimo::Runtime

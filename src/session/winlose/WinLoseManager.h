#pragma once

#include "board/level/BoardSignals.h"
#include "board/level/LevelManager.h"
#include "board/level/LevelNotices.h"
#include "engine/audio/Audio.h"
#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/signals/Handlers.h"
#include "engine/signals/Notice.h"
#include "framework/signals/MonoSubscriber.h"

#include <memory>

namespace Tavimo::Runtime {

/// Whether a settled board wins, and what a win does.
class IWinStrategy {
public:
    virtual ~IWinStrategy() = default;
    virtual bool IsWin() = 0;
    virtual void OnLevelCompleted() = 0;
};

/// Whether a settled board loses, and what a loss shows.
class ILoseStrategy {
public:
    virtual ~ILoseStrategy() = default;
    virtual LoseState CheckLoseState() = 0;
    virtual void OnLoseGame(LoseState state) = 0;
};

/// Won when the score reaches the level's target and every goal is met; armed by each level load and completed once
/// per load.
class ScoreWinStrategy : public IWinStrategy {
public:
    ScoreWinStrategy();
    bool IsWin() override;
    void OnLevelCompleted() override;

    bool LevelIsLoaded() const { return levelIsLoaded; }
    bool IsComplete() const { return isComplete; }

private:
    /// Moves the player on to the next level and tells the clan and the server.
    void CompleteBuiltInLevel();

    Engine::Tracked owner;
    Engine::Subscription subscription;
    bool levelIsLoaded = false;
    bool isComplete = false;
};

/// Lost when no tile can take a stack, or when a move limit is used up.
class TileEntity;

class LoseStrategy : public ILoseStrategy {
public:
    static constexpr float LOSE_POPUP_DELAY_SECONDS = 1;

    explicit LoseStrategy(Engine::Audio loseAudio) : loseAudio(std::move(loseAudio)) {}
    LoseState CheckLoseState() override;
    void OnLoseGame(LoseState state) override;
    /// Takes a stack now, or is an empty tile already opening, which will take one once its effect has played.
    static bool FreeForLoseTest(const TileEntity& tile);

private:
    Engine::Audio loseAudio;
};

/// Decides the end of a level on every settled board: the win test first, then the lose test. A win stops the merge
/// loop, blocks the level's input and raises `OnWin`; the level-end effects start once the score bar has filled.
/// A loss raises `OnLose`.
class WinLoseManager : public MonoSubscriber<BoardSignal> {
public:
    static inline Engine::Notice<>& OnWin = LevelNotices::Won;
    static inline Engine::Notice<>& OnLose = LevelNotices::Lost;

    bool OnSignal(const BoardSignal& signal) override;
    void InvokeWin() { OnWin(); }
    void InvokeLose() { OnLose(); }

    /// A win waits for the score bar.
    bool WaitingForBar() const { return pendingWait.Running(); }
    IWinStrategy& WinStrategy() const { return *winStrategy; }

protected:
    void OnCreate() override;

private:
    Engine::Routine IEWaitToPlayEffectChain();

    std::unique_ptr<IWinStrategy> winStrategy;
    std::unique_ptr<ILoseStrategy> loseStrategy;
    Engine::Audio loseAudio;
    Engine::RoutineHandle pendingWait;
    Engine::Subscription levelSubscription;

    DESCRIBE(WinLoseManager, (), (loseAudio))
};

}  // namespace Tavimo::Runtime

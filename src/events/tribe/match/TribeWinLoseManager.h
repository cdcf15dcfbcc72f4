#pragma once

#include "board/level/BoardSignals.h"
#include "engine/signals/Signals.h"
#include "framework/signals/MonoSubscriber.h"
#include "session/winlose/WinLoseManager.h"

#include <memory>

namespace Tavimo::Runtime::Event::TribeBattle {

/// A match level is won as any level is, at its target with every goal met; the win is told to the server once per
/// level, and not at all once the opponent has left. The player's own level is not advanced.
class TribeWinStrategy : public IWinStrategy {
public:
    TribeWinStrategy();
    bool IsWin() override { return score.IsWin(); }
    void OnLevelCompleted() override;

private:
    ScoreWinStrategy score;
    Engine::Tracked owner;
    Engine::Subscription subscription;
    bool isComplete = false;
};

/// A match level is lost as any level is, when no tile is free or the move limit is used up. A loss shows nothing:
/// the lose chain plays the level again.
class TribeLoseStrategy : public ILoseStrategy {
public:
    LoseState CheckLoseState() override { return LoseStrategy(Engine::Audio{}).CheckLoseState(); }
    void OnLoseGame(LoseState) override {}
};

/// The end of a match level, on every settled board. It raises the ordinary win and lose notices; the player's own
/// level, its reports and its popups are left alone.
class TribeWinLoseManager : public MonoSubscriber<BoardSignal> {
public:
    bool OnSignal(const BoardSignal& signal) override;

protected:
    void OnCreate() override;

private:
    std::unique_ptr<IWinStrategy> winStrategy;
    std::unique_ptr<ILoseStrategy> loseStrategy;

    DESCRIBE(TribeWinLoseManager, (), ())
};

}  // namespace Tavimo::Runtime::Event::TribeBattle

#pragma once

#include "engine/signals/Notice.h"

#include <algorithm>

namespace Tavimo::Runtime {

/// How far the level in progress has come, as the win and lose rules read it: the score (pieces cleared, never past
/// the target) against the level's hex target, and the moves used against the move limit. The board session owns
/// one, sets it on every load from the stored progress or the undo snapshot, and stores it with the level; the HUD
/// only shows it. The goals keep their counts in the session's goal manager, which is stored beside it.
class LevelProgress {
public:
    /// Raised after the score or the move count has changed, for whatever shows them.
    static inline Engine::Notice<> OnChange;

    /// A level begins, or is restored: `score` is capped at the target. Raises `OnChange`.
    void Start(int targetScore, int limit, int score, int moves) {
        target = targetScore;
        maxMoves = limit;
        this->score = std::min(score, target);
        moveCount = moves;
        OnChange();
    }
    /// Raises the score, never past the target; returns the new score.
    int AddScore(int add) {
        score = std::min(score + add, target);
        OnChange();
        return score;
    }
    void SetMoveCount(int count) {
        moveCount = count;
        OnChange();
    }
    /// Negative values give moves back.
    void AddMove(int add) {
        moveCount += add;
        OnChange();
    }

    int Score() const { return score; }
    int MoveCount() const { return moveCount; }
    int TargetScore() const { return target; }
    /// 0 or less: no limit.
    int MaxMoves() const { return maxMoves; }
    int RemainScore() const { return target - score; }
    /// Written as it is, also below 0 and for a level without a limit.
    int MovesLeft() const { return maxMoves - moveCount; }
    bool TargetReached() const { return score >= target; }
    /// A limit is set and used up.
    bool OutOfMoves() const { return maxMoves > 0 && moveCount >= maxMoves; }

private:
    int target = 0;
    int maxMoves = 0;
    int score = 0;
    int moveCount = 0;
};

}  // namespace Tavimo::Runtime

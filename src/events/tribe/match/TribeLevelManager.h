#pragma once

#include "board/level/LevelManager.h"
#include "engine/signals/Signals.h"
#include "events/tribe/LoadLevelTribeBattle.h"
#include "events/tribe/TribeBattleSignals.h"
#include "framework/signals/MonoSubscriber.h"

namespace Tavimo::Runtime::Event::TribeBattle {

class TribeMatchHUD;

/// The level manager of the match scene: plays the match levels one after another (after the last, the first
/// again) for as long as the match lasts, and the same level again after a loss. A match never touches the
/// player's own progress: nothing is stored or cleared on the device, whatever pauses or ends the level.
class TribeLevelManager : public LevelManager {
public:
    /// Once, when the match has been made; `LoadNextLevel` follows.
    void SetupMatch(const Signals::TribeBattleMatchSignal& match);
    /// The next match level with its goal preview; false when the match has no level to play.
    bool LoadNextLevel();
    /// The level last begun, without the goal preview.
    bool ReloadLevel();
    void LoadLevel(int index) override;

    void Save() override {}
    /// Ends the level's goals only: the player's stored level stays as it is.
    void Clear() override;

    const TribeParticipantRankingData& MyMatchData() const { return myMatchData; }
    const TribeParticipantRankingData& FoeMatchData() const { return foeMatchData; }
    bool IsMatchEnd() const { return isMatchEnd; }
    void SetMatchEnd(bool ended) { isMatchEnd = ended; }
    int NextLevelIndex() const { return nextLevelIndex; }
    int TrueLevel() const { return trueLevel; }
    int MaxLevel() const { return maxLevel; }

    /// The scene's level manager as a match's, or null outside a match scene.
    static TribeLevelManager* Current();

protected:
    void OnCreate() override;
    void OnPause(bool) override {}

private:
    Engine::Ref<TribeMatchHUD> matchHUD;

    LoadLevelTribeBattle levelAsset;
    TribeParticipantRankingData myMatchData;
    TribeParticipantRankingData foeMatchData;
    bool isMatchEnd = false;
    int nextLevelIndex = 1;
    int trueLevel = 0;
    int maxLevel = 0;

    DESCRIBE(TribeLevelManager, (LevelManager), (matchHUD))
};

/// Tells the server of every run of pieces that starts to clear in the match, also once the match has ended.
class TribeClearHexSender : public MonoSubscriber<StartEatSignal> {
public:
    bool OnSignal(const StartEatSignal& signal) override;

    DESCRIBE(TribeClearHexSender, (), ())
};

}  // namespace Tavimo::Runtime::Event::TribeBattle

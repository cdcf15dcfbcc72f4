/*
 * Chooses which match level is played and hands it to the base `LevelManager`. `SetupMatch` resets
 * the counters and starts the HUD, then `LoadNextLevel` and `ReloadLevel` move through the levels
 * as they are won or lost.
 */
#include "events/tribe/match/TribeLevelManager.h"

#include "events/tribe/ITribeBattleService.h"
#include "events/tribe/match/TribeMatchHUD.h"
#include "framework/services/Service.h"
#include "platform/Log.h"

namespace Tavimo::Runtime::Event::TribeBattle {

TribeLevelManager* TribeLevelManager::Current() {
    return dynamic_cast<TribeLevelManager*>(LevelManager::Instance());
}

void TribeLevelManager::OnCreate() {
    LevelManager::OnCreate();
    // The end-of-level effects read this flag before they load anything, so no further level
    // starts once the opponent has quit.
    Engine::Signals::Subscribe<Signals::TribeOpponentQuitMatchSignal>(
        *this, [this](const Signals::TribeOpponentQuitMatchSignal&) { isMatchEnd = true; });
}

void TribeLevelManager::SetupMatch(const Signals::TribeBattleMatchSignal& match) {
    myMatchData = match.my_data;
    foeMatchData = match.opponent_data;
    if (matchHUD) {
        matchHUD->Initialize(myMatchData, foeMatchData);
    }
    maxLevel = LoadLevelTribeBattle::GetLevelCount();
    nextLevelIndex = 1;
    trueLevel = 0;
    isMatchEnd = false;
}

bool TribeLevelManager::LoadNextLevel() {
    if (maxLevel <= 0) {
        return false;
    }
    // `trueLevel` counts on while the index wraps: with three levels the indices 1, 2, 3, 1 are
    // shown as levels 1, 2, 3, 4.
    ++trueLevel;
    SetCurrentLevelName(std::to_string(trueLevel));
    levelSignal.isPreviewRequirement = true;
    LoadLevel(nextLevelIndex);
    nextLevelIndex = nextLevelIndex + 1 > maxLevel ? 1 : nextLevelIndex + 1;
    return true;
}

bool TribeLevelManager::ReloadLevel() {
    if (maxLevel <= 0) {
        return false;
    }
    levelSignal.isPreviewRequirement = false;
    // `nextLevelIndex` is already one ahead, so this steps back: 3 gives 2, and 1 gives the last
    // level. It needs a `LoadNextLevel` before it.
    LoadLevel(nextLevelIndex == 1 ? maxLevel : nextLevelIndex - 1);
    return true;
}

void TribeLevelManager::LoadLevel(int index) {
    TearDown();
    auto level = levelAsset.Load(index);
    stopCheckQueue = false;
    // The base name is required, as the one-argument override hides the base's other overload.
    LevelManager::LoadLevel(std::move(level), nullptr, false);
}

void TribeLevelManager::Clear() {
    if (auto* goals = GetLevelRequirementManager()) {
        goals->Dispose();
    }
}

bool TribeClearHexSender::OnSignal(const StartEatSignal& signal) {
    Brackwell::Runtime::Service<Service::ITribeBattleService>::Impl().ClearHex(signal.amount);
    return true;
}

}  // namespace Tavimo::Runtime::Event::TribeBattle

/*
 * Gathers what the player does in a level and merges it into today's stored record when a result
 * is known. Signals and booster uses add to dataAddedInGame; Commit moves those counts into
 * Database together with a win or a loss. DailyTaskLoseCounting keeps the flag isLosing while a
 * loss can still be taken back, and both leaving the level and OnPause act on that flag.
 */
#include "rewards/dailytasks/PlayerDailyTaskDataManager.h"

#include "board/level/BoardSignals.h"
#include "board/level/LevelNotices.h"
#include "engine/signals/Signals.h"
#include "net/data/Database.h"
#include "rewards/time/MonoCountdown.h"

using Tavimo::Runtime::Database;
using Tavimo::Runtime::LevelNotices;

void PlayerDailyTaskDataManager::OnCreate() {
    SerializedMonoBehaviourSingleton::OnCreate();
    dataAddedInGame = {};
    Engine::Signals::Subscribe<Tavimo::Runtime::StartEatSignal>(
        *this, [this](const Tavimo::Runtime::StartEatSignal& signal) { OnEatStack(signal); });
    Engine::Signals::Subscribe<Tavimo::Runtime::UnlockNoAdsTileSignal>(
        *this, [this](const Tavimo::Runtime::UnlockNoAdsTileSignal&) { OnUnlockAdsTile(); });
    LevelNotices::Won.Subscribe(*this, [this] { OnWinLevel(); });
    if (countdown) {
        countdown->RegistryExpireTime(*this, [this] { OnNextDay(); });
    }
}

void PlayerDailyTaskDataManager::OnDestroy() {
    if (countdown) {
        countdown->UnRegistryExpireTime(*this);
    }
    SerializedMonoBehaviourSingleton::OnDestroy();
}

void PlayerDailyTaskDataManager::SaveItem(int value, ItemType type) {
    switch (type) {
    case ItemType::Hammer:
        dataAddedInGame.useItemHammer += value;
        break;
    case ItemType::Swap:
        dataAddedInGame.useItemSwap += value;
        break;
    case ItemType::Refresh:
        dataAddedInGame.useItemRefresh += value;
        break;
    case ItemType::All:
    case ItemType::Undo:
        break;
    }
}

void PlayerDailyTaskDataManager::SaveData() {
    Commit(std::nullopt);
}

void PlayerDailyTaskDataManager::OnWinLevel() {
    Commit(1);
}

void PlayerDailyTaskDataManager::SaveStreakLose() {
    Commit(0);
}

// Without a result only the counts are added; 1 appends a win and 0 a loss. With results 1, 1 a
// loss gives 1, 1, 0 and leaves winNum as it was.
void PlayerDailyTaskDataManager::Commit(std::optional<int> result) {
    PlayerDailyTaskData data = Database::PlayerDailyTaskData();
    if (result) {
        data.resultStreak.push_back(*result);
        data.winNum += *result == 1 ? 1 : 0;
    }
    data.adsTile += dataAddedInGame.adsTile;
    data.hexStack += dataAddedInGame.hexStack;
    data.useItemHammer += dataAddedInGame.useItemHammer;
    data.useItemSwap += dataAddedInGame.useItemSwap;
    data.useItemRefresh += dataAddedInGame.useItemRefresh;
    // Cleared once merged, so that a later commit in the same level cannot add the same counts
    // twice.
    dataAddedInGame = {};
    Database::SetPlayerDailyTaskData(std::move(data));
}

bool PlayerDailyTaskDataManager::OnEatStack(const Tavimo::Runtime::StartEatSignal& signal) {
    dataAddedInGame.hexStack += signal.amount;
    return true;
}

bool PlayerDailyTaskDataManager::OnUnlockAdsTile() {
    dataAddedInGame.adsTile += 1;
    return true;
}

void PlayerDailyTaskDataManager::OnNextDay() {
    dataAddedInGame = {};
    Database::SetDailyRewardMilestone(0);
    Database::SetDailyTaskRewardMilestone(0);
}

// Going to the background with a loss open records it at once, in case the app never comes back.
// Returning takes it off again, because the player may still revive. Results 1, 1 become 1, 1, 0
// on pause and 1, 1 on return; leaving for home then records the single 0. The level's counts
// merged on pause stay in the record.
void PlayerDailyTaskDataManager::OnPause(bool paused) {
    if (!DailyTaskLoseCounting::isLosing) {
        return;
    }
    if (paused) {
        SaveStreakLose();
        return;
    }
    PlayerDailyTaskData data = Database::PlayerDailyTaskData();
    // Only a trailing loss is removed; an empty list or a last win is left as it is.
    if (!data.resultStreak.empty() && data.resultStreak.back() == 0) {
        data.resultStreak.pop_back();
        Database::SetPlayerDailyTaskData(std::move(data));
    }
}

void DailyTaskLoseCounting::OnCreate() {
    LevelNotices::Lost.Subscribe(*this, [] { OnLoseEvent(); });
    LevelNotices::Revived.Subscribe(*this, [](bool withAds) { OnReviveEvent(withAds); });
    LevelNotices::MovesAdded.Subscribe(*this, [](bool withAds) { OnReviveEvent(withAds); });
    LevelNotices::LeavingForHome.Subscribe(*this, [] { OnBackHomeEvent(); });
    Engine::Signals::Subscribe<Tavimo::Runtime::RetrySignal>(
        *this, [](const Tavimo::Runtime::RetrySignal&) { OnBackHomeEvent(); });
}

void DailyTaskLoseCounting::OnLoseEvent() {
    isLosing = true;
}

// Reviving and added moves both end here, and it makes no difference whether an ad paid for them.
void DailyTaskLoseCounting::OnReviveEvent(bool /*withAds*/) {
    isLosing = false;
}

// Serves both home and retry. Leaving a level that is not lost records nothing, and clearing the
// flag stops a second notice from recording the same loss again.
void DailyTaskLoseCounting::OnBackHomeEvent() {
    if (!isLosing) {
        return;
    }
    if (PlayerDailyTaskDataManager* counter = PlayerDailyTaskDataManager::Instance()) {
        counter->SaveStreakLose();
    }
    isLosing = false;
}

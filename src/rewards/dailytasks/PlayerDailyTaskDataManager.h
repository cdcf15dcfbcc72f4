#pragma once

#include "engine/records/Json.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"
#include "net/userdata/DailyData.h"
#include "rewards/dailytasks/TaskConditions.h"

#include <optional>

namespace TimeUtility {
class MonoCountdown;
}

namespace Tavimo::Runtime {
struct StartEatSignal;
}

/// The level scene's daily-task counter. Boosters, clears and opened ad tiles are counted for the level in progress
/// and join today's record only when the level ends in a win or a recorded loss, so a task's shown progress moves
/// only between levels; the counts of a level left otherwise are dropped.
class PlayerDailyTaskDataManager
    : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<PlayerDailyTaskDataManager> {
public:
    /// Counts a use of a hammer, swap or refresh; the other kinds count for nothing.
    void SaveItem(int value, ItemType type);
    /// Adds the level's counts to today's record and saves it, to the device and the server; the counting starts
    /// afresh.
    void SaveData();
    void SaveStreakLose();
    void OnWinLevel();
    bool OnEatStack(const Tavimo::Runtime::StartEatSignal& signal);
    bool OnUnlockAdsTile();
    /// A new day while the level runs: the level's counts start again.
    void OnNextDay();

    const PlayerDailyTaskData& DataAddedInGame() const { return dataAddedInGame; }

    /// Records a use for the level in progress, when a level scene holds the counter.
    static void Record(ItemType type) {
        if (PlayerDailyTaskDataManager* counter = Instance()) {
            counter->SaveItem(1, type);
        }
    }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;

private:
    /// One write of the level's counts with its result, if any, so that a kill keeps both or neither.
    void Commit(std::optional<int> result);

    Engine::Ref<TimeUtility::MonoCountdown> countdown;
    PlayerDailyTaskData dataAddedInGame;

    DESCRIBE(PlayerDailyTaskDataManager, (), (countdown))
};

/// Holds a loss open until it is either taken back by a revive or more moves, or recorded: when the player leaves the
/// lost level (home or retry), or when the app goes to the background meanwhile.
class DailyTaskLoseCounting : public Engine::Component {
public:
    static inline bool isLosing = false;

    static void OnLoseEvent();
    static void OnReviveEvent(bool withAds);
    static void OnBackHomeEvent();

protected:
    void OnCreate() override;

    DESCRIBE(DailyTaskLoseCounting, (), ())
};

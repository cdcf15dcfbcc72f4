/*
 * Computes the progress of each kind of daily task from today's record in Database and makes fresh
 * copies of conditions. No condition stores progress itself, so a new copy shows the same progress
 * as the old one until the record changes.
 */
#include "rewards/dailytasks/TaskConditions.h"

#include "net/data/Database.h"

#include <algorithm>

using Tavimo::Runtime::Database;

namespace {

// Carries over the goal alone, so it suits only kinds with no further fields. UseItemCondition
// also has a type and therefore builds its own copy.
template <class T>
std::shared_ptr<ITaskCondition> Renewed(const T& condition) {
    auto fresh = std::make_shared<T>();
    fresh->goal = condition.goal;
    return fresh;
}

}  // namespace

int UseItemCondition::Progress() const {
    const PlayerDailyTaskData data = Database::PlayerDailyTaskData();
    switch (type) {
    case ItemType::Hammer:
        return data.useItemHammer;
    case ItemType::Swap:
        return data.useItemSwap;
    case ItemType::Refresh:
        return data.useItemRefresh;
    case ItemType::All:
    case ItemType::Undo:
        break;
    }
    // Reached for All and Undo: 2 hammers, 1 swap and 3 refreshes give 6.
    return data.useItemHammer + data.useItemSwap + data.useItemRefresh;
}

std::shared_ptr<ITaskCondition> UseItemCondition::InitNew() const {
    auto fresh = std::make_shared<UseItemCondition>();
    fresh->goal = goal;
    fresh->type = type;
    return fresh;
}

int WinCondition::Progress() const {
    return Database::PlayerDailyTaskData().winNum;
}

std::shared_ptr<ITaskCondition> WinCondition::InitNew() const {
    return Renewed(*this);
}

int WinStreakCondition::LongestWinRun(const std::vector<int>& results) {
    int run = 0;
    int longest = 0;
    for (const int result : results) {
        // Anything but a 1 breaks the run, while longest keeps the best so far: 1, 1, 0, 1, 1, 1
        // gives 3, and an empty list gives 0.
        run = result == 1 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

int WinStreakCondition::Progress() const {
    return LongestWinRun(Database::PlayerDailyTaskData().resultStreak);
}

std::shared_ptr<ITaskCondition> WinStreakCondition::InitNew() const {
    return Renewed(*this);
}

int EatStackCondition::Progress() const {
    return Database::PlayerDailyTaskData().hexStack;
}

std::shared_ptr<ITaskCondition> EatStackCondition::InitNew() const {
    return Renewed(*this);
}

int UnlockAdsTileCondition::Progress() const {
    return Database::PlayerDailyTaskData().adsTile;
}

std::shared_ptr<ITaskCondition> UnlockAdsTileCondition::InitNew() const {
    return Renewed(*this);
}

#pragma once

#include "engine/records/Json.h"
#include "engine/records/Types.h"

#include <memory>
#include <vector>

/// The kind of a daily task: picks its icon, and which counter a paid base task clears.
enum class TaskType : int32_t {
    UseBoost = 0,
    ClearLevel = 1,
    ClearConsecutiveLevel = 2,
    EatStack = 3,
    UnlockAdsTile = 4
};
DESCRIBE_ENUM(TaskType, UseBoost, ClearLevel, ClearConsecutiveLevel, EatStack, UnlockAdsTile)

/// The booster a use is recorded for. `All` and `Undo` are never counted; a condition of either reads the sum of the
/// three counted kinds.
enum class ItemType : int32_t { Hammer = 0, Swap = 1, Refresh = 2, All = 3, Undo = 4 };
DESCRIBE_ENUM(ItemType, Hammer, Swap, Refresh, All, Undo)

/// What a daily task asks of the day, read from today's record in the player record. A task shows its progress as
/// counted, also above the goal.
class ITaskCondition : public Engine::Record {
public:
    virtual bool IsCompleteTask() const = 0;
    virtual int Goal() const = 0;
    virtual int Progress() const = 0;
    /// A fresh condition of the same kind and goal.
    virtual std::shared_ptr<ITaskCondition> InitNew() const = 0;

    DESCRIBE(ITaskCondition, (), ())
};

/// Complete once the progress reaches the goal.
class BaseTaskCondition : public ITaskCondition {
public:
    bool IsCompleteTask() const override { return Progress() >= goal; }
    int Goal() const override { return goal; }

    int goal = 0;

    DESCRIBE(BaseTaskCondition, (ITaskCondition), (goal))
};

/// Boosters used today, of one kind or of all three counted kinds.
class UseItemCondition : public BaseTaskCondition {
public:
    int Progress() const override;
    std::shared_ptr<ITaskCondition> InitNew() const override;

    ItemType type = ItemType::All;

    DESCRIBE(UseItemCondition, (BaseTaskCondition), (type))
};

class WinCondition : public BaseTaskCondition {
public:
    int Progress() const override;
    std::shared_ptr<ITaskCondition> InitNew() const override;

    DESCRIBE(WinCondition, (BaseTaskCondition), ())
};

/// The longest run of wins today.
class WinStreakCondition : public BaseTaskCondition {
public:
    int Progress() const override;
    std::shared_ptr<ITaskCondition> InitNew() const override;
    /// The longest run of 1s in a list of results.
    static int LongestWinRun(const std::vector<int>& results);

    DESCRIBE(WinStreakCondition, (BaseTaskCondition), ())
};

/// Pieces cleared today.
class EatStackCondition : public BaseTaskCondition {
public:
    int Progress() const override;
    std::shared_ptr<ITaskCondition> InitNew() const override;

    DESCRIBE(EatStackCondition, (BaseTaskCondition), ())
};

/// Ad-locked tiles opened today.
class UnlockAdsTileCondition : public BaseTaskCondition {
public:
    int Progress() const override;
    std::shared_ptr<ITaskCondition> InitNew() const override;

    DESCRIBE(UnlockAdsTileCondition, (BaseTaskCondition), ())
};

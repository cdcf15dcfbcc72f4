#pragma once

#include "engine/records/Json.h"
#include "rewards/dailytasks/TaskConditions.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Marks the records a task list shows.
class ITaskInfo {
public:
    virtual ~ITaskInfo() = default;
};

/// One daily task as the task asset lists it.
class TaskData : public ITaskInfo {
public:
    bool IsComplete() const { return condition && condition->IsCompleteTask(); }
    int Goal() const { return condition ? condition->Goal() : 0; }
    int Progress() const { return condition ? condition->Progress() : 0; }

    /// Keys the paid list and the paid-status map.
    int taskId = 0;
    TaskType taskType = TaskType::UseBoost;
    std::string description;
    std::shared_ptr<ITaskCondition> condition;
    int star = 0;
    /// A follow-up, shown in its base task's slot once that one is paid.
    bool isUnlockTask = false;

    DESCRIBE(TaskData, (), (taskId, taskType, description, condition, star, isUnlockTask))
};

/// The icon of a kind of task.
struct TaskTypeData {
    TaskType taskType = TaskType::UseBoost;
    std::string sprite;

    DESCRIBE(TaskTypeData, (), (taskType, sprite))
};

/// The task asset. Entries 0 to 4 are the day's base tasks with ids 1 to 5; entry 5 + i is the follow-up of entry i.
class TaskCollection {
public:
    static constexpr int SLOTS = 5;

    /// A copy, in asset order.
    std::vector<TaskData> GetCollection() const { return taskCollection; }
    /// The sprite key of the first entry of that kind, if any.
    std::optional<std::string> GetTaskIcon(TaskType type) const;
    /// What is wrong with the slot layout, or empty.
    std::string Problem() const;

    std::vector<TaskData> taskCollection;
    std::vector<TaskTypeData> taskTypeCollection;

    DESCRIBE(TaskCollection, (), (taskCollection, taskTypeCollection))
};

/*
 * Looks up task icons and checks the layout of the task asset, where each base task is paired with
 * a follow-up SLOTS entries later. Problem reports the first fault it meets.
 */
#include "rewards/dailytasks/TaskCollection.h"

#include <fmt/format.h>

std::optional<std::string> TaskCollection::GetTaskIcon(TaskType type) const {
    for (const TaskTypeData& entry : taskTypeCollection) {
        if (entry.taskType == type) {
            return entry.sprite;
        }
    }
    return std::nullopt;
}

std::string TaskCollection::Problem() const {
    // Must come first, since the loop below reads up to index 9 and so needs ten entries.
    if (taskCollection.size() < 2 * SLOTS) {
        return fmt::format("taskCollection holds {} tasks, fewer than {}", taskCollection.size(), 2 * SLOTS);
    }
    for (int slot = 0; slot < SLOTS; ++slot) {
        const TaskData& base = taskCollection[slot];
        const TaskData& next = taskCollection[slot + SLOTS];
        // Ids follow the position: slot 2 must hold id 3.
        if (base.taskId != slot + 1 || base.isUnlockTask) {
            return fmt::format("taskCollection[{}] is not the base task {}", slot, slot + 1);
        }
        if (!next.isUnlockTask) {
            return fmt::format("taskCollection[{}] is not a follow-up", slot + SLOTS);
        }
    }
    // Covers the entries past the paired ten as well.
    for (size_t index = 0; index < taskCollection.size(); ++index) {
        if (!taskCollection[index].condition) {
            return fmt::format("taskCollection[{}] has no condition", index);
        }
    }
    return {};
}

#pragma once

#include "engine/records/Json.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "rewards/dailytasks/TaskCollection.h"

#include <vector>

namespace TimeUtility {
class MonoCountdown;
}

class TaskElement;

/// The day's five tasks in the daily task popup: finished and unpaid first, then unfinished, then paid. Each time it
/// is shown it pays every finished, unpaid task at once (stored before anything moves), then shows the payment:
/// ticks grow in and stars fly to the star bar, which counts up and opens its chests, and a paid base task's row
/// turns into its follow-up.
class TaskListBoard : public Engine::Component {
public:
    void LoadData();
    void Show();
    /// The day's tasks in display order.
    const std::vector<TaskData>& Tasks() const { return tasks; }
    const std::vector<Engine::Ref<TaskElement>>& Items() const { return items; }
    /// The rows back to their places, all hidden.
    void ResetBoard();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine ShowWhenShown();
    void InitData();
    void SortTask();
    /// Each paid base task's row shows its follow-up.
    void SetNewTaskInfo();

    /// The rows of the template, used in order.
    std::vector<Engine::Ref<TaskElement>> items;
    Engine::Ref<Engine::Transform> starBar;
    Engine::Ref<Engine::Transform> starHolder;
    Engine::Ref<TimeUtility::MonoCountdown> countdown;
    std::vector<TaskData> tasks;
    std::vector<Engine::Ref<TaskElement>> claimedItems;

    DESCRIBE(TaskListBoard, (), (items, starBar, starHolder, countdown))
};

/*
 * Registers the daily task conditions, the day's end time and the scene components with the
 * engine's type table, each under a name string. The components that declare an EXECUTION_ORDER
 * pass it along; the others are registered without one.
 */
#include "rewards/dailytasks/DailyTasks.h"

#include "engine/records/Types.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/widgets/SimpleSlider.h"
#include "rewards/dailytasks/DailyTaskManager.h"
#include "rewards/dailytasks/DailyTaskPopup.h"
#include "rewards/dailytasks/DailyTaskStarManager.h"
#include "rewards/dailytasks/PlayerDailyTaskDataManager.h"
#include "rewards/dailytasks/TaskConditions.h"
#include "rewards/dailytasks/TaskElement.h"
#include "rewards/dailytasks/TaskListBoard.h"
#include "rewards/time/MonoCountdown.h"

namespace Tavimo::Runtime {

void RegisterDailyTasks() {
    using Engine::Types;
    // A task holds its condition through the abstract ITaskCondition, so each concrete kind gets
    // an entry of its own here, and a new kind needs one too. The abstract bases have none.
    Types::Record<UseItemCondition>("UseItemCondition");
    Types::Record<WinCondition>("WinCondition");
    Types::Record<WinStreakCondition>("WinStreakCondition");
    Types::Record<EatStackCondition>("EatStackCondition");
    Types::Record<UnlockAdsTileCondition>("UnlockAdsTileCondition");
    Types::Record<EndOfUtcDayTargetTime>("EndOfUtcDayTargetTime");
    Types::Component<PlayerDailyTaskDataManager>("PlayerDailyTaskDataManager",
                                                 PlayerDailyTaskDataManager::EXECUTION_ORDER);
    Types::Component<DailyTaskManager>("DailyTaskManager", DailyTaskManager::EXECUTION_ORDER);
    Types::Component<DailyTaskLoseCounting>("DailyTaskLoseCounting");

    Types::Component<TaskElement>("TaskElement");
    Types::Component<TaskListBoard>("TaskListBoard");
    // The classes of the UI namespace are registered without that prefix, so their names share one
    // space with the rest and must stay distinct.
    Types::Component<UI::DailyTaskStarManager>("DailyTaskStarManager", UI::DailyTaskStarManager::EXECUTION_ORDER);
    Types::Component<UI::DailyTaskPopup>("DailyTaskPopup");
    Types::Component<UI::DailyTaskTutorialPopup>("DailyTaskTutorialPopup");
    Types::Component<UI::DailyTaskNotification>("DailyTaskNotification");
    Types::Component<UI::DailyTaskButton>("DailyTaskButton");
}

}  // namespace Tavimo::Runtime

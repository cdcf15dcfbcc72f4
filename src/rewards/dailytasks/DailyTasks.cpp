#include "rewards/dailytasks/DailyTasks.h"

#include "engine/records/Types.h"
#include "engine/templates/Template.h"
#include "rewards/dailytasks/DailyTaskManager.h"
#include "rewards/dailytasks/PlayerDailyTaskDataManager.h"
#include "rewards/dailytasks/TaskConditions.h"
#include "rewards/time/MonoCountdown.h"

namespace Tavimo::Runtime {

void RegisterDailyTasks() {
    using Engine::Types;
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
}

}  // namespace Tavimo::Runtime

#pragma once

#include "rewards/dailytasks/TaskCollection.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct DailyTaskConfig;
struct PlayerDailyTaskData;

/// The day's tasks: which five are shown, which were paid, and the payment itself. The task asset is read once, on
/// first use, by the name that the remote configuration gives. Main thread only.
class DailyTaskDataManager {
public:
    static constexpr int TASK_NUM = 5;
    static constexpr const char* REWARD_REASON = "DailyTask_ChestReward";

    /// The loaded asset; throws, naming it, when it is missing or its slots are laid out wrongly.
    static const TaskCollection& TaskCollectionDefault();
    static std::vector<TaskData> AllTaskData() { return TaskCollectionDefault().GetCollection(); }

    /// Rebuilds the paid status from the stored paid list: every task unpaid, then every stored id paid.
    static void SetTaskStatus();
    /// The five tasks of the day in slot order: a base task until it is paid, then its follow-up.
    static std::vector<TaskData> GetTask();
    static bool IsClaimed(int taskId);
    static void SetClaimed(int taskId, bool claimed) { taskStatus[taskId] = claimed; }
    /// Stores the ids marked paid, in id order.
    static void SaveData();
    static std::optional<std::string> GetTaskIcon(TaskType type) { return TaskCollectionDefault().GetTaskIcon(type); }

    /// Pays tasks in one write of the record: their stars to today's and the lasting totals, their ids to the paid
    /// list, and, for each base task, its kind's counter back to zero for the follow-up. A kill at any moment after
    /// leaves them paid once. Sends the star total to the server. Returns the stars paid.
    static int Pay(const std::vector<TaskData>& tasks);
    /// Clears the counter of that kind in `data`.
    static void ResetMissionData(PlayerDailyTaskData& data, TaskType type);

    static PlayerDailyTaskData PlayerProgressData();
    static int Star();
    static void SetStar(int star);
    static int64_t TotalStar();
    /// Stores the total and tells the server, once logged in.
    static void SetTotalStar(int64_t total);
    static std::shared_ptr<const DailyTaskConfig> dailyTaskConfig();

private:
    static inline std::map<int, bool> taskStatus;
};

/// What the daily-task screens share.
struct DailyTaskData {
    /// The star bar's full length.
    static constexpr int MAX_STAR = 150;
};

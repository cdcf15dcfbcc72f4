/*
 * Works out which tasks are on show and pays them, using taskStatus as a working copy of the
 * stored paid list. SetTaskStatus has to fill that map before GetTask, Pay or SaveData is used.
 * Pay and SaveData rewrite the stored list from the map, so a paid id absent from it would be
 * dropped.
 */
#include "rewards/dailytasks/DailyTaskDataManager.h"

#include "engine/assets/Assets.h"
#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "net/data/Database.h"
#include "net/data/UserDataManager.h"
#include "rewards/dailytasks/DailyTaskMessages.h"

#include <fmt/format.h>

#include <stdexcept>

using Tavimo::Runtime::Database;
using Veltra::Mosswork::UserData::Data::UserDataManager;
using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

namespace {

// Stops on a faulty layout here, because GetTask later indexes the slots without a bounds check.
TaskCollection Load(const std::string& key) {
    const auto file = Engine::Assets::Find(key, Engine::Assets::Kind::Data);
    if (!file) {
        throw std::runtime_error(fmt::format("The daily task asset {} is missing", key));
    }
    Engine::Json::Reader reader;
    reader.source = file->string();
    reader.rejectUnknown = true;
    TaskCollection collection = Engine::Json::FromText<TaskCollection>(Engine::Assets::ReadText(*file), reader);
    if (const std::string problem = collection.Problem(); !problem.empty()) {
        throw std::runtime_error(fmt::format("{}: {}", file->string(), problem));
    }
    return collection;
}

}  // namespace

const TaskCollection& DailyTaskDataManager::TaskCollectionDefault() {
    // Loaded on the first call only, so a key that changes later has no effect. If Load throws,
    // the static stays uninitialised and the next call tries again.
    static const TaskCollection collection = Load(dailyTaskConfig()->dailyTaskKey);
    return collection;
}

void DailyTaskDataManager::SetTaskStatus() {
    taskStatus.clear();
    for (const TaskData& task : TaskCollectionDefault().taskCollection) {
        taskStatus[task.taskId] = false;
    }
    // Runs after the loop that marks tasks unpaid, which would otherwise overwrite it. A stored id
    // that the asset lacks still gets an entry, so saving keeps it.
    for (const int id : PlayerProgressData().claimedTasks) {
        taskStatus[id] = true;
    }
}

bool DailyTaskDataManager::IsClaimed(int taskId) {
    const auto found = taskStatus.find(taskId);
    return found != taskStatus.end() && found->second;
}

// Relies on base tasks having ids 1 to 5 in slot order, each follow-up lying SLOTS places further
// on. Once id 3 is paid, slot 2 gives all[2 + SLOTS] instead of all[2].
std::vector<TaskData> DailyTaskDataManager::GetTask() {
    const std::vector<TaskData>& all = TaskCollectionDefault().taskCollection;
    std::vector<TaskData> tasks;
    for (int slot = 0; slot < TASK_NUM; ++slot) {
        tasks.push_back(IsClaimed(slot + 1) ? all[slot + TaskCollection::SLOTS] : all[slot]);
    }
    return tasks;
}

void DailyTaskDataManager::SaveData() {
    // Starts from the stored record, so that the counters survive and only the paid list is
    // replaced.
    PlayerDailyTaskData data = PlayerProgressData();
    data.claimedTasks.clear();
    for (const auto& [id, claimed] : taskStatus) {
        if (claimed) {
            data.claimedTasks.push_back(id);
        }
    }
    Database::SetPlayerDailyTaskData(std::move(data));
}

void DailyTaskDataManager::ResetMissionData(PlayerDailyTaskData& data, TaskType type) {
    switch (type) {
    case TaskType::UseBoost:
        data.useItemRefresh = 0;
        data.useItemHammer = 0;
        data.useItemSwap = 0;
        break;
    case TaskType::ClearLevel:
        data.winNum = 0;
        break;
    case TaskType::ClearConsecutiveLevel:
        data.resultStreak.clear();
        break;
    case TaskType::EatStack:
        data.hexStack = 0;
        break;
    case TaskType::UnlockAdsTile:
        data.adsTile = 0;
        break;
    }
}

int DailyTaskDataManager::Pay(const std::vector<TaskData>& tasks) {
    int stars = 0;
    // Changes the record in place through references, so that stars, paid ids and counters all go
    // out in the single save below.
    auto& game = UserDataManager::Instance().clientData.gameData;
    PlayerDailyTaskData& data = game.playerDailyTaskData;
    for (const TaskData& task : tasks) {
        if (IsClaimed(task.taskId)) {
            continue;
        }
        // Marked inside the loop, so a task listed twice is paid once: 10 stars given twice add
        // 10, not 20.
        SetClaimed(task.taskId, true);
        stars += task.star;
        // A follow-up leaves its counter alone, as GetTask has no further task to put in that
        // slot.
        if (!task.isUnlockTask) {
            ResetMissionData(data, task.taskType);
        }
    }
    data.claimedTasks.clear();
    for (const auto& [id, claimed] : taskStatus) {
        if (claimed) {
            data.claimedTasks.push_back(id);
        }
    }
    game.currentStar += stars;
    game.totalStar += stars;
    Database::SaveDataToServer();
    // When everything was already paid the record is still saved, but no message is sent.
    if (stars > 0) {
        CsUpdateLeaderboard{}.Send();
    }
    return stars;
}

PlayerDailyTaskData DailyTaskDataManager::PlayerProgressData() {
    return Database::PlayerDailyTaskData();
}

int DailyTaskDataManager::Star() {
    return Database::CurrentStar();
}

void DailyTaskDataManager::SetStar(int star) {
    Database::SetCurrentStar(star);
}

int64_t DailyTaskDataManager::TotalStar() {
    return Database::TotalStar();
}

void DailyTaskDataManager::SetTotalStar(int64_t total) {
    Database::SetTotalStar(total);
    CsUpdateLeaderboard{}.Send();
}

std::shared_ptr<const DailyTaskConfig> DailyTaskDataManager::dailyTaskConfig() {
    return VeltraConfig::Instance<DailyTaskConfig>();
}

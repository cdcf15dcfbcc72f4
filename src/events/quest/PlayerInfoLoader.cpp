/*
 * Asks the server for participants by code and turns the first ranking answer into faces for the
 * waiting callbacks. Load queues its callback before sending, so overlapping loads share one
 * answer.
 */
#include "events/quest/PlayerInfoLoader.h"

#include "social/weekly/WeeklyContestMessages.h"

namespace Tavimo::Runtime::StreakQuest {

void PlayerInfoLoader::Load(const std::vector<int>& userCodes, std::function<void(const PlayerInfos&)> onLoaded) {
    OnLoadCompleted.push_back(std::move(onLoaded));
    // Drops the previous handler, leaving one subscription that serves the whole queue.
    answer.Unsubscribe();
    answer = DataReceiverWeeklyContestRank::Subscribe(*listener, [this](const ScWeeklyContestRank& message) {
        answer.Unsubscribe();
        PlayerInfos infos;
        for (const WeeklyContestRank& row : message.users) {
            infos.push_back({row.profile, row.code});
        }
        // Emptied before delivery: a callback that loads again waits for the next answer.
        const auto callbacks = std::exchange(OnLoadCompleted, {});
        // Cleared before the callbacks run, so a callback that loads again leaves the flag true.
        inProgress = false;
        for (const auto& callback : callbacks) {
            callback(infos);
        }
    });
    inProgress = true;
    CsWeeklyContestRank(userCodes).Send();
}

void PlayerInfoLoader::StopAllReceived() {
    answer.Unsubscribe();
    OnLoadCompleted.clear();
}

}  // namespace Tavimo::Runtime::StreakQuest

#pragma once

#include "engine/core/Ref.h"
#include "engine/signals/Handlers.h"
#include "events/quest/QuestData.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tavimo::Runtime::StreakQuest {

/// Loads the faces of participants by their codes, for the popup that owns it. It takes the first
/// "sc_weekly_contest_rank" that arrives after it asked, whoever asked, and hands its rows over in their order.
class PlayerInfoLoader {
public:
    void Load(const std::vector<int>& userCodes, std::function<void(const PlayerInfos&)> onLoaded);
    /// Forgets the waiting callbacks and the answer; owners call it when their popup is hidden. `InProgress` keeps
    /// its value.
    void StopAllReceived();
    bool InProgress() const { return inProgress; }

private:
    std::shared_ptr<Engine::Tracked> listener = std::make_shared<Engine::Tracked>();
    std::vector<std::function<void(const PlayerInfos&)>> OnLoadCompleted;
    Engine::Subscription answer;
    bool inProgress = false;
};

}  // namespace Tavimo::Runtime::StreakQuest

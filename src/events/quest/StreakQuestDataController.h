#pragma once

#include "engine/signals/Notice.h"
#include "net/userdata/SoloEventData.h"

#include <vector>

/// The streak quest: win 7 levels in a row within a day, together with 99 other players, and share 10,000 coins
/// with those who also reach the last rock.
namespace Tavimo::Runtime::StreakQuest {

/// Moves the quest's record through its states. Every write is saved at once; `OnUpdateData` follows every start,
/// finish and state change, after the save, so that screens redraw on it.
class StreakQuestDataController {
public:
    static constexpr int LEVEL_UNLOCK = 12;
    /// The last stage; a streak never counts beyond it.
    static constexpr int STAGE_AMOUNT = 7;

    static inline Engine::Notice<> OnUpdateData;

    static StreakQuestGameData Data();
    static bool IsQuestAvailable();
    /// A waiting or blocked quest becomes startable once its start time has passed. Throws std::out_of_range for a
    /// stored state outside the four.
    static void FetchData();
    /// Starts a quest of a day with these participants, from stage 0 shown and counted.
    static void StartQuest(const std::vector<int>& userCodes);
    /// A won level, or a lost one taken back by a revive or extra moves.
    static void AddStreak();
    /// A lost or retried level.
    static void LossStreak();
    /// Ends the quest and schedules the next start: half an hour on, or the next milestone when it is less than an
    /// hour away.
    static void FinishQuest();
    /// Saves how far the quest popup has shown the quest.
    static void SetRecentStreak(int stage);
    /// Saves the participants still in the quest.
    static void SetParticipantCodes(std::vector<int> codes);
    /// Levels show background 1 while a quest runs, else 0.
    static void CheckBackground();

private:
    static void Store(const StreakQuestGameData& data);
};

}  // namespace Tavimo::Runtime::StreakQuest

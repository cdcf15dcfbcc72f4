/*
 * Reads, changes and writes back the stored record of the quest, moving it between START,
 * INPROGRESS, WAIT and BLOCK. Each change takes a copy from Data, alters it and passes it to
 * Store, since altering the copy alone saves nothing. State changes also check the level
 * background and raise OnUpdateData last, so listeners read the new record.
 */
#include "events/quest/StreakQuestDataController.h"

#include "net/data/Database.h"

#include <stdexcept>

namespace Tavimo::Runtime::StreakQuest {

StreakQuestGameData StreakQuestDataController::Data() {
    return Database::CliffAdventure();
}

void StreakQuestDataController::Store(const StreakQuestGameData& data) {
    Database::SetCliffAdventure(data);
}

bool StreakQuestDataController::IsQuestAvailable() {
    return Database::Level() >= LEVEL_UNLOCK;
}

void StreakQuestDataController::FetchData() {
    StreakQuestGameData data = Data();
    switch (data.eventState) {
    case StreakQuestState::START:
    case StreakQuestState::INPROGRESS:
        CheckBackground();
        return;
    case StreakQuestState::WAIT:
    case StreakQuestState::BLOCK:
        break;
    default:
        throw std::out_of_range("the streak quest's record holds an unknown state");
    }
    // The exact start time still counts as waiting; the quest becomes startable only after it.
    if (Platform::Clock::UtcNow() <= data.timeStartAgain.ToDateTime()) {
        return;
    }
    CheckBackground();
    data.eventState = StreakQuestState::START;
    Store(data);
    OnUpdateData();
}

void StreakQuestDataController::StartQuest(const std::vector<int>& userCodes) {
    StreakQuestGameData data = Data();
    data.participantCodes = userCodes;
    data.streak = 0;
    // A quest that ended while its popup was catching up may have left a stage behind; the new one starts at 0.
    data.recentStreak = 0;
    data.eventState = StreakQuestState::INPROGRESS;
    data.endEventTime = TimeUtility::DateTimeData(Platform::Clock::UtcNow() + Platform::TimeSpan::FromDays(1));
    Store(data);
    // Has to follow Store, because CheckBackground reads the state from the record again;
    // INPROGRESS now gives background 1.
    CheckBackground();
    OnUpdateData();
}

void StreakQuestDataController::AddStreak() {
    StreakQuestGameData data = Data();
    // At 7 the count stands still for wins and losses alike, until a start or finish resets it.
    if (data.streak < STAGE_AMOUNT) {
        ++data.streak;
        Store(data);
    }
}

void StreakQuestDataController::LossStreak() {
    StreakQuestGameData data = Data();
    // There is no floor at 0: a loss there stores -1, and the AddStreak of a revive brings it back
    // to 0.
    if (data.streak < STAGE_AMOUNT) {
        --data.streak;
        Store(data);
    }
}

void StreakQuestDataController::FinishQuest() {
    const Platform::DateTime now = Platform::Clock::UtcNow();
    const bool soon = StreakQuestGameData::CanResetQuest();
    // A fresh record instead of a copy, so the streak, the shown stage and the end time fall back
    // to their defaults.
    StreakQuestGameData data;
    // Set to an empty list, not left unset, so that the next start popup finds a size of 0 and
    // draws new participants.
    data.participantCodes = std::vector<int>{};
    data.timeStartAgain =
        TimeUtility::DateTimeData(soon ? now + Platform::TimeSpan::FromMinutes(StreakQuestGameData::TIME_WAIT)
                                       : StreakQuestGameData::NextDailyMilestone(now));
    data.eventState = soon ? StreakQuestState::WAIT : StreakQuestState::BLOCK;
    Store(data);
    CheckBackground();
    OnUpdateData();
}

void StreakQuestDataController::SetRecentStreak(int stage) {
    StreakQuestGameData data = Data();
    data.recentStreak = stage;
    Store(data);
}

void StreakQuestDataController::SetParticipantCodes(std::vector<int> codes) {
    StreakQuestGameData data = Data();
    data.participantCodes = std::move(codes);
    Store(data);
}

void StreakQuestDataController::CheckBackground() {
    const int id = Data().eventState == StreakQuestState::INPROGRESS ? 1 : 0;
    // Written only when it differs, which spares a write on the many calls that change nothing.
    if (Database::BackgroundID() != id) {
        Database::SetBackgroundID(id);
    }
}

}  // namespace Tavimo::Runtime::StreakQuest

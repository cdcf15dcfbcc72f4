#pragma once

#include "net/userdata/DateTimeData.h"

#include <optional>
#include <vector>

// The solo events' records inside the player record. Their times are UTC.

namespace Tavimo::Runtime {

enum class StreakQuestState { WAIT = 0, START = 1, INPROGRESS = 2, BLOCK = 3 };
enum class RacingTourState { WAIT = 0, START = 1, INPROGRESS = 2, BLOCK = 3 };
enum class VoyageTreasureState { WAIT = 0, START = 1, INPROGRESS = 2, BLOCK = 3 };

/// The streak quest. The participant list is null in a new record and empty after a quest ends.
struct StreakQuestGameData {
    /// Hour and minute of the daily milestone, UTC: a quest that ends shortly before it waits for it.
    static constexpr int DAILY_MILESTONE_HOUR = 8;
    static constexpr int DAILY_MILESTONE_MINUTE = 0;
    /// A finished quest offers the next one after `TIME_WAIT` minutes only while more than this many minutes remain
    /// before the next milestone.
    static constexpr int TimeBlockResetInMinutes = 60;
    static constexpr int TIME_WAIT = 30;

    /// The milestone of `now`'s UTC day, or of the next day once `now` is past it (the milestone itself gives `now`).
    static Platform::DateTime NextDailyMilestone(const Platform::DateTime& now);
    static Platform::DateTime NextDailyMilestone();
    static Platform::TimeSpan TimeToDailyMilestone(const Platform::DateTime& now);
    static Platform::TimeSpan TimeToDailyMilestone();
    /// Whether a quest that ends now waits only `TIME_WAIT` minutes for the next.
    static bool CanResetQuest();

    std::optional<std::vector<int>> participantCodes;
    StreakQuestState eventState = StreakQuestState::WAIT;
    int streak = 0;
    int recentStreak = 0;
    TimeUtility::DateTimeData endEventTime = TimeUtility::DateTimeData::NotSet();
    TimeUtility::DateTimeData timeStartAgain = TimeUtility::DateTimeData::NotSet();

    bool operator==(const StreakQuestGameData&) const = default;

    DESCRIBE(StreakQuestGameData, (),
             (participantCodes, eventState, streak, recentStreak, endEventTime, timeStartAgain))
};

/// A race event's record: the racing tour and the voyage treasure keep the same fields under their own state.
template <class State>
struct RaceGameData {
    State eventState = State::WAIT;
    int levelCleared = 0;
    TimeUtility::DateTimeData startTime = TimeUtility::DateTimeData::NotSet();
    TimeUtility::DateTimeData nextResetTime = TimeUtility::DateTimeData::NotSet();
    /// The event may be shown; only the server changes it.
    bool serverOpen = true;

    bool operator==(const RaceGameData&) const = default;

    DESCRIBE(RaceGameData, (), (eventState, levelCleared, startTime, nextResetTime, serverOpen))
};

using RacingTourGameData = RaceGameData<RacingTourState>;
using VoyageTreasureGameData = RaceGameData<VoyageTreasureState>;

}  // namespace Tavimo::Runtime

/// The win-streak balloon. The counted progress (`reached...`) runs ahead of what the popup has shown and paid out.
struct PlayerAirBalloonStreakData {
    static constexpr int MILESTONE_COUNT = 15;

    int normalMilestone = 0;
    int currentStreakValue = 0;
    int reachedMilestone = 0;
    int reachedStreakValue = 0;
    TimeUtility::DateTimeData expireTime = TimeUtility::DateTimeData::NotSet();
    /// One entry a milestone: 1 once its ad reward was taken.
    std::vector<int> adsMilestone;
    bool isInRestTime = false;

    PlayerAirBalloonStreakData() = default;
    PlayerAirBalloonStreakData(TimeUtility::DateTimeData expireTime, bool isInRestTime)
        : expireTime(expireTime), adsMilestone(MILESTONE_COUNT, 0), isInRestTime(isInRestTime) {}

    bool operator==(const PlayerAirBalloonStreakData&) const = default;

    DESCRIBE(PlayerAirBalloonStreakData, (),
             (normalMilestone, currentStreakValue, reachedMilestone, reachedStreakValue, expireTime, adsMilestone,
              isInRestTime))
};

#pragma once

#include "engine/signals/Notice.h"
#include "events/racing/RaceMessages.h"
#include "net/userdata/SoloEventData.h"
#include "platform/Time.h"

#include <string>
#include <vector>

/// The two race events share one machine: while a weekly UTC window runs, a player from level 15 starts a challenge
/// of 3 hours against the others the server picks; every won level moves the player along the route, and when the
/// challenge ends the server says who may claim. A finished challenge waits 240 minutes for the next, or, with an
/// hour or less of the window left, blocks until the next window. The events differ only in their numbers.
namespace Tavimo::Runtime::Race {

/// (day, hour, minute): day 1 is the Sunday of the current week, 7 its Saturday, 8 on the following week.
struct Milestone {
    int day = 1;
    int hour = 0;
    int minute = 0;
};

/// A window of the week and its bounds, both UTC.
struct Window {
    Platform::DateTime start;
    Platform::DateTime end;
};

/// Moves one race event's record through its states. Every write is stored at once; `OnUpdateData` follows every
/// change of state, after the store.
template <class Event>
class RaceDataController {
public:
    using State = typename Event::State;
    using Data = RaceGameData<State>;

    static constexpr int LEVEL_UNLOCK = Event::LEVEL_UNLOCK;
    static constexpr int LEVEL_NEED_CLEAR = Event::LEVEL_NEED_CLEAR;
    static constexpr int CHALLENGE_DURATION = 3;
    static constexpr int WAIT_RESET_IN_MINUTE = 240;
    static constexpr int BLOCK_CHALLENGE_IN_MINUTE = 60;

    static inline Engine::Notice<> OnUpdateData;

    static Data GetData() { return Event::Stored(); }
    static bool IsEventUnlocked();

    /// The window that runs at `now`, or else the next one. A window that ends in the week after its start (the
    /// racing tour's, Friday to Tuesday) still runs on the Sunday to Tuesday after it, and is the one taken then.
    static Window CurrentWindow(const Platform::DateTime& now);
    static bool IsEventInTime();
    static Platform::DateTime GetCurrentChallengeEndTime();
    static Platform::DateTime GetCurrentEventEndTime();
    /// The running window's start while it runs (a time past), else the next window's.
    static Platform::DateTime GetNextEventStartTime();
    /// The start of the first window that begins after now: where a blocked event may start again.
    static Platform::DateTime GetFollowingEventStartTime();
    /// More than an hour of the window is left.
    static bool CheckCanResetChallenge();

    /// The server has taken the start: a new challenge from now, with no level won.
    static void StartChallenge();
    /// A won level, in every state: reported to the server, and counted up to the route's length.
    static void AddLevel();
    /// Ends the challenge and schedules the next start.
    static void FinishChallenge();
    /// Turns a wait whose time has passed into a start offer. A record whose reset time was never set is taken as
    /// waiting, except while a challenge runs, so that an unclaimed race is never dropped. Throws
    /// std::out_of_range for a stored state outside the four.
    static void FetchData();
    /// Back to waiting; the voyage also waits for the next window's start.
    static void ResetEvent();
    static void OnChangeData() { OnUpdateData(); }

private:
    static void Reset(Data& data);
};

/// The racing tour: a car on a track of 5 won levels, Friday 08:00 to Tuesday 08:00 UTC, a prize for the winner.
struct RacingTourEvent {
    using State = RacingTourState;
    using CheckEvent = RacingTour::CSRacingTourCheckEvent;
    using ListUsers = RacingTour::CSRacingTourListUsers;
    using StartChallenge = RacingTour::CSRacingTourStartChallenge;
    using UpdateScore = RacingTour::CSRacingTourUpdateScore;
    using ClaimReward = RacingTour::CSRacingTourClaimReward;
    using CheckAnswer = RacingTour::SCRacingTourCheckEvent;
    using UsersAnswer = RacingTour::SCRacingTourListUsers;
    using StartAnswer = RacingTour::SCRacingTourStartChallenge;

    static constexpr int LEVEL_UNLOCK = 15;
    static constexpr int LEVEL_NEED_CLEAR = 5;
    static constexpr Milestone startMilestone{6, 8, 0};
    static constexpr Milestone endMilestone{10, 8, 0};
    /// A record reset without a reset time waits for nothing.
    static constexpr bool RESET_WAITS_FOR_WINDOW = false;
    static constexpr const char* REWARD_SOURCE = "RacingTour";

    static RacingTourGameData Stored();
    static void Store(const RacingTourGameData& data);
    /// The gift strings of the rewarded places, the first first.
    static std::vector<std::string> RankRewards();
};

/// The voyage treasure: a ship on a route of 15 won levels, Tuesday 08:00 to Friday 08:00 UTC, prizes for three.
struct VoyageTreasureEvent {
    using State = VoyageTreasureState;
    using CheckEvent = VoyageTreasure::CSVoyageTreasureCheckEvent;
    using ListUsers = VoyageTreasure::CSListVoyageTreasureUsers;
    using StartChallenge = VoyageTreasure::CSStartVoyageTreasureChallenge;
    using UpdateScore = VoyageTreasure::CSUpdateVoyageTreasureScore;
    using ClaimReward = VoyageTreasure::CSClaimVoyageTreasureReward;
    using CheckAnswer = VoyageTreasure::SCVoyageTreasureCheckEvent;
    using UsersAnswer = VoyageTreasure::SCListVoyageTreasureUsers;
    using StartAnswer = VoyageTreasure::SCStartVoyageTreasureChallenge;

    static constexpr int LEVEL_UNLOCK = 15;
    static constexpr int LEVEL_NEED_CLEAR = 15;
    static constexpr Milestone startMilestone{3, 8, 0};
    static constexpr Milestone endMilestone{6, 8, 0};
    static constexpr bool RESET_WAITS_FOR_WINDOW = true;
    static constexpr const char* REWARD_SOURCE = "VoyageTreasure";

    static VoyageTreasureGameData Stored();
    static void Store(const VoyageTreasureGameData& data);
    static std::vector<std::string> RankRewards();
};

extern template class RaceDataController<RacingTourEvent>;
extern template class RaceDataController<VoyageTreasureEvent>;

}  // namespace Tavimo::Runtime::Race

namespace Tavimo::Runtime::RacingTour {
using RacingTourDataController = Race::RaceDataController<Race::RacingTourEvent>;
}

namespace Tavimo::Runtime::VoyageTreasure {
using VoyageTreasureDataController = Race::RaceDataController<Race::VoyageTreasureEvent>;
}

/*
 * Keeps the stored record of each race event and computes the weekly UTC windows that decide when
 * a challenge may start. A change of state reads or builds a record, stores it, and then raises
 * the notice, so listeners that read the record again see the new state. The time queries share
 * one window calculation and differ in which neighbouring week they pick. The end of the file
 * holds the events' storage access and the tour's check answer, which writes its reset time into
 * the same record.
 */
#include "events/racing/RaceDataController.h"

#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "net/data/Database.h"

#include <stdexcept>

namespace Tavimo::Runtime::Race {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;

const TimeSpan WEEK = TimeSpan::FromDays(7);

// Turns a milestone into a moment of the week that holds `now`. On a Wednesday (weekday 3), day 6
// lies 6 - 3 - 1 = 2 days ahead, on Friday; on a Saturday (weekday 6) it lies 1 day back.
DateTime Instant(const DateTime& now, const Milestone& milestone) {
    const int weekday = static_cast<int>(now.DayOfWeek());
    return now.Date() + TimeSpan::FromHours(milestone.hour) + TimeSpan::FromMinutes(milestone.minute) +
           TimeSpan::FromDays(milestone.day - weekday - 1);
}

}  // namespace

template <class Event>
bool RaceDataController<Event>::IsEventUnlocked() {
    return Database::Level() > LEVEL_UNLOCK - 1;
}

template <class Event>
Window RaceDataController<Event>::CurrentWindow(const DateTime& now) {
    Window window{Instant(now, Event::startMilestone), Instant(now, Event::endMilestone)};
    // On a Monday the tour's milestones give the coming Friday to the Tuesday of next week. Monday
    // is before that end less a week, so the window moves back to last Friday until tomorrow. The
    // voyage starts and ends in one week, so it never moves.
    if (now < window.end - WEEK) {
        window.start -= WEEK;
        window.end -= WEEK;
    }
    return window;
}

template <class Event>
bool RaceDataController<Event>::IsEventInTime() {
    const DateTime now = Platform::Clock::UtcNow();
    const Window window = CurrentWindow(now);
    // The start belongs to the window and the end does not. The record's `serverOpen` can close
    // the event even inside the window.
    return window.start <= now && now < window.end && GetData().serverOpen;
}

template <class Event>
DateTime RaceDataController<Event>::GetCurrentChallengeEndTime() {
    return GetData().startTime.ToDateTime() + TimeSpan::FromHours(CHALLENGE_DURATION);
}

template <class Event>
DateTime RaceDataController<Event>::GetCurrentEventEndTime() {
    const DateTime now = Platform::Clock::UtcNow();
    const Window window = CurrentWindow(now);
    // On a Saturday the voyage's window ended on Friday, so the end a week later is given.
    return now > window.end ? window.end + WEEK : window.end;
}

template <class Event>
DateTime RaceDataController<Event>::GetNextEventStartTime() {
    const DateTime now = Platform::Clock::UtcNow();
    const Window window = CurrentWindow(now);
    return now > window.end ? window.start + WEEK : window.start;
}

template <class Event>
DateTime RaceDataController<Event>::GetFollowingEventStartTime() {
    const DateTime now = Platform::Clock::UtcNow();
    const Window window = CurrentWindow(now);
    return now < window.start ? window.start : window.start + WEEK;
}

template <class Event>
bool RaceDataController<Event>::CheckCanResetChallenge() {
    // Exactly 60 minutes left is not enough.
    return (GetCurrentEventEndTime() - Platform::Clock::UtcNow()).TotalMinutes() > BLOCK_CHALLENGE_IN_MINUTE;
}

template <class Event>
void RaceDataController<Event>::StartChallenge() {
    // A fresh record replaces the stored one, so no reset time or level count of an earlier
    // challenge is carried over.
    Data data;
    data.eventState = State::INPROGRESS;
    data.startTime = TimeUtility::DateTimeData(Platform::Clock::UtcNow());
    data.levelCleared = 0;
    Event::Store(data);
    OnChangeData();
}

template <class Event>
void RaceDataController<Event>::AddLevel() {
    typename Event::UpdateScore().Send();
    Data data = GetData();
    // Past the cap the win is still reported above, but the record is not written again. The state
    // stays the same, so no notice follows.
    if (data.levelCleared < LEVEL_NEED_CLEAR) {
        ++data.levelCleared;
        Event::Store(data);
    }
}

template <class Event>
void RaceDataController<Event>::FinishChallenge() {
    Data data;
    // For a voyage ending on Friday at 08:00, a finish at 06:30 leaves 90 minutes and waits until
    // 10:30, while a finish at 07:30 leaves 30 and blocks until Tuesday 08:00.
    if (CheckCanResetChallenge()) {
        data.nextResetTime =
            TimeUtility::DateTimeData(Platform::Clock::UtcNow() + TimeSpan::FromMinutes(WAIT_RESET_IN_MINUTE));
        data.eventState = State::WAIT;
    } else {
        // The running window's start has passed: a blocked event waits for the next window's.
        data.nextResetTime = TimeUtility::DateTimeData(GetFollowingEventStartTime());
        data.eventState = State::BLOCK;
    }
    Event::Store(data);
    OnChangeData();
}

template <class Event>
void RaceDataController<Event>::Reset(Data& data) {
    data.eventState = State::WAIT;
    if constexpr (Event::RESET_WAITS_FOR_WINDOW) {
        // While the window runs this start is already past, so the wait is over at the next fetch.
        // The tour keeps whatever reset time it had.
        data.nextResetTime = TimeUtility::DateTimeData(GetNextEventStartTime());
    }
}

template <class Event>
void RaceDataController<Event>::ResetEvent() {
    Data data = GetData();
    Reset(data);
    Event::Store(data);
}

template <class Event>
void RaceDataController<Event>::FetchData() {
    Data data = GetData();
    const Data stored = data;
    if (data.nextResetTime.IsNotSet() && data.eventState != State::INPROGRESS) {
        Reset(data);
    }
    switch (data.eventState) {
    case State::START:
    case State::INPROGRESS:
        if (!(data == stored)) {
            Event::Store(data);
        }
        return;
    case State::WAIT:
    case State::BLOCK:
        break;
    default:
        throw std::out_of_range("a race event's record holds an unknown state");
    }
    if (Platform::Clock::UtcNow() <= data.nextResetTime.ToDateTime()) {
        // Writes only what the reset above changed; an ordinary look at a running wait stores
        // nothing.
        if (!(data == stored)) {
            Event::Store(data);
        }
        return;
    }
    data.eventState = State::START;
    Event::Store(data);
    OnChangeData();
}

RacingTourGameData RacingTourEvent::Stored() {
    return Database::RacingTour();
}

void RacingTourEvent::Store(const RacingTourGameData& data) {
    Database::SetRacingTour(data);
}

std::vector<std::string> RacingTourEvent::RankRewards() {
    using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;
    // One string means that only rank 0 has a prize.
    return {VeltraConfig::Instance<Tavimo::RemoteConfig::EventConfig>()->racingTourRewardRank1};
}

VoyageTreasureGameData VoyageTreasureEvent::Stored() {
    return Database::VoyageTreasure();
}

void VoyageTreasureEvent::Store(const VoyageTreasureGameData& data) {
    Database::SetVoyageTreasure(data);
}

std::vector<std::string> VoyageTreasureEvent::RankRewards() {
    using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;
    const auto config = VeltraConfig::Instance<Tavimo::RemoteConfig::EventConfig>();
    return {config->voyageTreasureRewardRank1, config->voyageTreasureRewardRank2, config->voyageTreasureRewardRank3};
}

template class RaceDataController<RacingTourEvent>;
template class RaceDataController<VoyageTreasureEvent>;

}  // namespace Tavimo::Runtime::Race

void Tavimo::Runtime::RacingTour::SCRacingTourCheckEvent::OnData() {
    // The time is stored before the handlers run, so they read the new reset time. An answer
    // without one leaves the record as it was.
    if (nextTime) {
        RacingTourGameData data = Database::RacingTour();
        data.nextResetTime = *nextTime;
        Database::SetRacingTour(data);
    }
    onMessageReceived(eventExist, endTime.value_or(TimeUtility::DateTimeData::NotSet()));
}

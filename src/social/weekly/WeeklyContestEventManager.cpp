/*
 * Runs the contest's week on the client: it starts a week, notices its end and carries the count
 * of won levels over. When the component is enabled without a group, it asks for one; the answer
 * fills the contest's database and leads to a request for the server's time, which fixes the
 * start. The start is stored, and the end is computed from it at each reading. Won levels and the
 * countdown lead to the same end check, which goes by the server's time.
 */
#include "social/weekly/WeeklyContestEventManager.h"

#include "engine/routines/Routine.h"
#include "home/profile/ProfileDataManager.h"
#include "net/data/Database.h"
#include "net/data/UserDataManager.h"
#include "net/userdata/GameData.h"
#include "social/leaderboard/LeaderboardMessages.h"
#include "social/weekly/WeeklyContestDatabase.h"

namespace Tavimo::Runtime::Leaderboard::WeeklyContest {
namespace {

using Veltra::Mosswork::UserData::Data::UserDataManager;

/// Owns the end checks' handlers, which belong to no screen.
Engine::Tracked& EndChecks() {
    // A function-local static gives the static checks an owner although they have no instance.
    static Engine::Tracked owner;
    return owner;
}

/// Midnight of the Monday of the week that holds `time`, of the same kind.
Platform::DateTime MondayOf(const Platform::DateTime& time) {
    // With Sunday as 0, Monday gives 0, Wednesday (3 + 6) % 7 = 2 and Sunday 6, so a Sunday
    // belongs to the week that began six days before.
    const int sinceMonday = (static_cast<int>(time.DayOfWeek()) + 6) % 7;
    return (time - Platform::TimeSpan::FromDays(sinceMonday)).Date();
}

}  // namespace

void EventExpiredTimeRefresh::OnCreate() {
    if (timer) {
        timer->RegistryExpireTime(*this, [this] { Refresh(); });
    }
}

void EventExpiredTimeRefresh::OnDestroy() {
    if (timer) {
        timer->UnRegistryExpireTime(*this);
    }
}

Platform::DateTime WeeklyContestTargetTime::EndTime() const {
    return WeeklyContestEventManager::EventEndTime();
}

// Reads the device's clock, so the countdown may run out early or late. That only triggers a
// check, and CheckEndEvent decides by the server's time.
Platform::TimeSpan WeeklyContestTargetTime::GetRemainTime(const Platform::DateTime& endTime) const {
    return endTime - Platform::Clock::Now();
}

void WeeklyContestEventManager::CheckAndAddScore(int addValue) {
    Database::SetWeeklyLevel(Database::WeeklyLevel() + addValue);
    CheckEndEvent();
}

void WeeklyContestEventManager::CheckEndEvent() {
    DataReceiverCurrentTime::Subscribe(EndChecks(), [](const ScCurrentTime& answer) {
        TimeUtility::DateTimeData serverTime = answer.current_time;
        // The server's time is UTC and the end is a local time, so the former is converted before
        // they are compared. With an end at Monday 00:00:00, a server time of Sunday 23:59:56
        // local counts as 00:00:01 and ends the week; 23:59:54 does not.
        const Platform::DateTime now = (serverTime.ToDateTime(Platform::DateTimeKind::Utc) +
                                        Platform::TimeSpan::FromSeconds(END_CHECK_LEAD_SECONDS))
                                           .ToLocal();
        if (now >= EventEndTime()) {
            WeeklyContestDatabase::EndEvent();
        }
    });
    CsCurrentTime().Send();
}

void WeeklyContestEventManager::RequestInitData() {
    initAnswer.Unsubscribe();
    initAnswer = DataReceiverWeeklyContestInitData::Subscribe(
        *this, [this](const ScWeeklyContestInitData& answer) { OnInitDataResponse(answer); });
    CsWeeklyContestInitData(CsWeeklyContestInitData::OPPONENTS).Send();
}

void WeeklyContestEventManager::OnInitDataResponse(const ScWeeklyContestInitData& answer) {
    // The receiver passes every answer to all registered handlers, so without this a later one
    // would start the week again.
    initAnswer.Unsubscribe();
    playerParticipant = WeeklyContestRank();
    playerParticipant.code = UserDataManager::Instance().clientData.userInfo.code;
    playerParticipant.profile = ::ProfileDataManager::MainPlayerProfile();
    playerParticipant.lastWeekScore = Database::LastWeekScore();
    participants = answer.users;
    WeeklyContestDatabase::InitNewEventData(participants, playerParticipant);
    DataReceiverCurrentTime::Subscribe(*this, [this](const ScCurrentTime& time) {
        // The start is stored before the event is announced, so that a listener asking for the end
        // gets the new week's.
        SetStartTime(WeekStartFor(time.current_time));
        WeeklyContestDatabase::StartEvent();
    });
    CsCurrentTime().Send();
}

// Converts to local time first because the weekday may differ: Saturday 23:30 UTC is already
// Sunday 01:30 at UTC+2, and the week then starts on the next day instead of the Monday before.
TimeUtility::DateTimeData WeeklyContestEventManager::WeekStartFor(TimeUtility::DateTimeData serverUtc) {
    return Veltra::Mosswork::UserData::GameData::FirstDayOfWeek(
        serverUtc.ToDateTime(Platform::DateTimeKind::Utc).ToLocal());
}

void WeeklyContestEventManager::SetStartTime(const TimeUtility::DateTimeData& start) {
    SetEventStartTime(start);
    if (timer) {
        timer->SetupTargetTime(std::make_shared<WeeklyContestTargetTime>());
    }
}

TimeUtility::DateTimeData WeeklyContestEventManager::EventStartTime() {
    return Database::WeeklyEventStartTime();
}

void WeeklyContestEventManager::SetEventStartTime(const TimeUtility::DateTimeData& start) {
    Database::SetWeeklyEventStartTime(start);
}

Platform::DateTime WeeklyContestEventManager::EventEndTime() {
    TimeUtility::DateTimeData start = EventStartTime();
    return start.ToDateTime(Platform::DateTimeKind::Local) + Platform::TimeSpan::FromDays(DAYS);
}

void WeeklyContestEventManager::OnCreate() {
    EventExpiredTimeRefresh::OnCreate();
    WeeklyContestDatabase::LoadInitData();
}

void WeeklyContestEventManager::OnEnable() {
    if (WeeklyContestDatabase::IsInitDataEmpty()) {
        RequestInitData();
    }
}

void WeeklyContestEventManager::Refresh() {
    CheckEndEvent();
}

bool CheckResetWeeklyLevel::InLaterWeek(TimeUtility::DateTimeData lastLogin, TimeUtility::DateTimeData now) {
    // Weeks are compared by their Mondays: a 1 January in mid-week starts no new week.
    return MondayOf(lastLogin.ToDateTime()) < MondayOf(now.ToDateTime());
}

void CheckResetWeeklyLevel::OnCreate() {
    StartRoutine(CheckReset());
}

Engine::Routine CheckResetWeeklyLevel::CheckReset() {
    co_await Engine::Until([] { return UserDataManager::Instance().LoginSuccess(); });
    DataReceiverCurrentTime::Subscribe(*this, [](const ScCurrentTime& answer) {
        auto& lastLogin = LastLoginCache::lastLogin;
        if (!lastLogin || !InLaterWeek(*lastLogin, answer.current_time)) {
            return;
        }
        // The count is copied before it is cleared. Moving the last login up as well makes a
        // second run in the same week stop at the check above; otherwise it would overwrite last
        // week's score with the fresh count.
        Database::SetLastWeekScore(Database::WeeklyLevel());
        Database::SetWeeklyLevel(0);
        lastLogin = answer.current_time;
    });
    CsCurrentTime().Send();
}

}  // namespace Tavimo::Runtime::Leaderboard::WeeklyContest

#include "events/clanbattle/ClanBattleService.h"

#include "engine/scene/Time.h"
#include "framework/resources/Resource.h"
#include "net/connection/NetMonobehavior.h"
#include "net/data/UserDataManager.h"
#include "social/clans/TeamMessages.h"

namespace Tavimo::Runtime::Event::ClanBattle {

using Brackwell::Runtime::Resource;
using Net::NetMonobehavior;

namespace {

bool LoggedIn() {
    return Veltra::Mosswork::UserData::Data::UserDataManager::Instance().LoginSuccess();
}

}  // namespace

// The base setup runs only with a configured connection, and OnDestroy tests the same condition so
// that teardown matches setup.
void ClanBattleService::OnCreate() {
    if (NetMonobehavior::Configured()) {
        MonoService<IClanBattleService>::OnCreate();
    }
}

void ClanBattleService::OnDestroy() {
    if (NetMonobehavior::Configured()) {
        MonoService<IClanBattleService>::OnDestroy();
    }
}

bool ClanBattleService::IsBusy(const std::string& kind) const {
    const auto found = servicesMap.find(kind);
    if (found == servicesMap.end()) {
        return false;
    }
    // A request of an earlier session, or one left unanswered too long, will not be answered.
    return found->second.activation == NetMonobehavior::Activations() && NetMonobehavior::SessionActive() &&
           Engine::Time::UnscaledElapsed() - found->second.since < BusySeconds;
}

// Overwrites any stale entry of the same kind, which IsBusy ignores but does not remove.
void ClanBattleService::MarkBusy(const std::string& kind) {
    servicesMap[kind] = {NetMonobehavior::Activations(), Engine::Time::UnscaledElapsed()};
}

template <class M>
void ClanBattleService::SendCoalesced(M message) {
    const std::string kind(M::EVENT);
    // A repeated question sends nothing while one is in flight. Its wait is already registered by
    // then, so the pending answer can serve it too.
    if (IsBusy(kind)) {
        return;
    }
    message.Send();
    MarkBusy(kind);
}

void ClanBattleService::CheckEventExist(std::function<void()> onEventExist, std::function<void()> onEventNotExist,
                                        const Engine::Tracked* caller) {
    // A weak token lets the answer detect that the caller is gone without keeping it alive in the
    // meantime.
    std::weak_ptr<const void> owner = caller ? caller->Token() : std::weak_ptr<const void>();
    const bool hasCaller = caller != nullptr;
    waits.Once<ClanBattleCheckExistSignal>(
        *this, [this, owner, hasCaller, onEventExist = std::move(onEventExist),
                onEventNotExist = std::move(onEventNotExist)](const ClanBattleCheckExistSignal& signal) {
            // Freed before the caller is looked at, so a vanished caller does not block the next
            // check.
            MarkFree(std::string(CsCheckClanBattleEventExist::EVENT));
            if (!hasCaller || owner.expired()) {
                return;
            }
            const auto& answer = signal.isEventExist ? onEventExist : onEventNotExist;
            if (answer) {
                answer();
            }
        });
    SendCoalesced(CsCheckClanBattleEventExist());
}

void ClanBattleService::GetRankingData(RankingCallback onRankingData) {
    waits.Once<ClanBattleRankingSignal>(
        *this, [this, onRankingData = std::move(onRankingData)](const ClanBattleRankingSignal& signal) {
            MarkFree(std::string(CsClanBattleRanking::EVENT));
            ClanBattleRankingData ranking(signal.clansRanking, signal.membersRanking, signal.myClan, signal.myData);
            ranking.isOnGoing = signal.isOnGoing;
            // Changes two fields of the current data and stores the whole back, which keeps the
            // event status. This comes before the callback so that the callback already finds the
            // new clan and member in the client data.
            ClanBattleData data = ClientData();
            data.myClan = signal.myClan;
            data.myData = signal.myData;
            SetClientData(data);
            if (onRankingData) {
                onRankingData(ranking);
            }
        });
    SendCoalesced(CsClanBattleRanking());
}

void ClanBattleService::CheckRankChanged(std::function<void()> onRankChanged, std::function<void()> onRankStill) {
    waits.Once<ClanBattleRankSignal>(*this, [onRankChanged = std::move(onRankChanged),
                                             onRankStill = std::move(onRankStill)](const ClanBattleRankSignal& signal) {
        // The -1 default stands for no stored rank, so a first answer with real ranks counts as a
        // change.
        const int clanRank = Resource<int>::Load(ClanRankKey, -1);
        const int playerRank = Resource<int>::Load(PlayerRankKey, -1);
        bool changed = false;
        if (clanRank != signal.clanRank) {
            Resource<int>::Save(ClanRankKey, signal.clanRank);
            changed = true;
        }
        // Both ranks are compared and saved independently. With 2 and 5 stored, an answer of 1 and
        // 5 saves only the clan rank and reports one change.
        if (playerRank != signal.playerRank) {
            Resource<int>::Save(PlayerRankKey, signal.playerRank);
            changed = true;
        }
        const auto& answer = changed ? onRankChanged : onRankStill;
        if (answer) {
            answer();
        }
    });
    CsClanBattleRank().Send();
}

void ClanBattleService::UpdateScore() {
    Veltra::Mosswork::Team::CsUpdateTeamScore().Send();
}

void ClanBattleService::ClaimRewardAndEndEvent() {
    CsClanBattleClaimRewards().Send();
    ClanBattleData data = ClientData();
    // Set right after sending, without waiting for a reply, so the client treats the battle as
    // ended at once. Resending just sets it again.
    data.eventStatus = ClanBattleData::ClanBattleEventStatus::Ended;
    SetClientData(data);
}

void ClanBattleService::AwaitSchedule() {
    if (scheduleAwaited) {
        return;
    }
    scheduleAwaited = true;
    waits.Once<ClanBattleScheduleSignal>(*this, [this](const ClanBattleScheduleSignal& signal) {
        scheduleAwaited = false;
        MarkFree(std::string(CsClanBattleSchedule::EVENT));
        eventStartTime = signal.startTime;
        eventEndTime = signal.endTime;
        // The list is emptied before the callbacks run, so one that calls GetEndTime again cannot
        // disturb the loop; it is answered from the end time cached just above.
        for (const auto& callback : std::exchange(onEndTime, {})) {
            callback(signal.endTime);
        }
    });
}

Platform::DateTime ClanBattleService::GetStartTime() {
    if (eventStartTime) {
        return *eventStartTime;
    }
    AwaitSchedule();
    if (!IsBusy(std::string(CsClanBattleSchedule::EVENT))) {
        CsClanBattleSchedule().Send();
        MarkBusy(std::string(CsClanBattleSchedule::EVENT));
    }
    // Today's midnight stands in until the schedule arrives. No callback reports the real start,
    // so callers have to ask again.
    return Platform::Clock::Now().Date();
}

Platform::DateTime ClanBattleService::EstimatedEnd(Platform::DateTime now) {
    const Platform::DateTime utc = now.ToUniversal();
    const int weekday = static_cast<int>(utc.DayOfWeek());
    // Days until the next Monday, counting Sunday as 0: Sunday gives 8 % 7 = 1, Monday 0,
    // Wednesday 5 and Saturday 2.
    Platform::DateTime day = utc.Date() + Platform::TimeSpan::FromDays((8 - weekday) % 7);
    // On Monday itself the estimate is today only before 08:00 UTC; from 08:00 on it moves a week
    // ahead, so the result is always later than now.
    if (day == utc.Date() && utc.TimeOfDay() >= Platform::TimeSpan::FromHours(8)) {
        day += Platform::TimeSpan::FromDays(7);
    }
    return day + Platform::TimeSpan::FromHours(8);
}

Platform::DateTime ClanBattleService::GetEndTime(std::function<void(Platform::DateTime)> onEndTimeResponded) {
    if (eventEndTime) {
        if (onEndTimeResponded) {
            onEndTimeResponded(*eventEndTime);
        }
        return *eventEndTime;
    }
    const Platform::DateTime estimate = EstimatedEnd(Platform::Clock::UtcNow());
    if (onEndTimeResponded) {
        // The callback may run twice: now with the estimate, and again with the server's time. It
        // has to be called before it is moved into the list.
        onEndTimeResponded(estimate);
        onEndTime.push_back(std::move(onEndTimeResponded));
    }
    // Countdowns ask on every expiry while the answer is out: they all share one wait.
    AwaitSchedule();
    // Before login nothing is sent, but the wait and the callback stay in place, and a later call
    // sends the request. The busy entry is shared with GetStartTime, so one answer fills both
    // times.
    if (!IsBusy(std::string(CsClanBattleSchedule::EVENT)) && LoggedIn()) {
        CsClanBattleSchedule().Send();
        MarkBusy(std::string(CsClanBattleSchedule::EVENT));
    }
    return estimate;
}

}  // namespace Tavimo::Runtime::Event::ClanBattle

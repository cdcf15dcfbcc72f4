#pragma once

#include "events/tribe/TribeBattleSignals.h"
#include "platform/Time.h"
#include "social/clans/IClanService.h"

#include <cstdint>

namespace Tavimo::Runtime::Event::TribeBattle::Service {

class DummyTribeBattleService;

/// Whether the player has passed the event's intro screen; stored on the device.
enum class TribeEventStatus { NotStarted = 0, Started = 1 };

/// An answer's way back: it reaches nobody once the screen that asked has gone.
template <class... Args>
using Reply = Clan::Reply<Args...>;

/// The one door from the tribe battle's screens and match to the server. No call throws. Answers come on the main
/// thread; a request that cannot reach the server is answered as the operation says, or not at all.
class ITribeBattleService {
public:
    using DefaultService = DummyTribeBattleService;
    using RankingReply = Reply<const Signals::TribeBattleRankingSignal&>;
    using MatchReply = Reply<const Signals::TribeBattleMatchSignal&>;

    static constexpr const char* EVENT_STATUS_KEY = "TribeEventStatusKey";

    virtual ~ITribeBattleService() = default;

    virtual TribeEventStatus EventStatus() const = 0;
    virtual void SetEventStatus(TribeEventStatus value) = 0;
    /// Asks for the match levels again, marking them not loaded until they come.
    virtual void UpdateLevels() = 0;
    /// Checks made while one is in flight share its answer. Waits for the login.
    virtual void CheckEventExist(Reply<> onEventExist, Reply<> onEventNotExist) = 0;
    /// `onFailed` also when no answer comes within the reply's time.
    virtual void JoinTribe(int tribeId, Reply<> onJoined, Reply<> onFailed) = 0;
    /// `onNoTribe` when the player belongs to no tribe yet.
    virtual void GetEventData(RankingReply onData, RankingReply onNoTribe) = 0;
    /// A second search replaces the first, which the server is told to cancel. `onFailed` when the server refuses.
    virtual void FindMatch(MatchReply onMatchData, Reply<> onFailed) = 0;
    /// Cancels the search held, if any.
    virtual void AbortFindMatch() = 0;
    virtual void CommitClientTimeOut() = 0;
    virtual void CompleteLevel() = 0;
    /// `score`: the pieces of one run that started to clear.
    virtual void ClearHex(int score) = 0;
    virtual void QuitMatch() = 0;
    virtual void ClaimReward() = 0;
    /// (remaining, whole match), in milliseconds.
    virtual void GetMatchRemainTime(Reply<int64_t, int64_t> onData) = 0;
    /// The event's end, UTC.
    virtual Platform::DateTime EndTime() const = 0;
    virtual void SetEndTime(Platform::DateTime value) = 0;

    /// The status as stored on the device, shared by both implementations.
    static TribeEventStatus StoredStatus();
    static void StoreStatus(TribeEventStatus value);
};

}  // namespace Tavimo::Runtime::Event::TribeBattle::Service

#include "events/tribe/DummyTribeBattleService.h"

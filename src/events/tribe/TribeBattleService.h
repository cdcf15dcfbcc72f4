#pragma once

#include "engine/signals/Signals.h"
#include "events/tribe/ITribeBattleService.h"
#include "framework/services/MonoService.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tavimo::Runtime::Event::TribeBattle::Service {

/// The tribe battle over the game server, while its scene object lives; without a configured server it leaves the
/// offline one in place. Event checks, boards and joins are sent one at a time per kind: calls while one is in
/// flight wait for its answer. A kind is free again once answered, once its request has gone unanswered for
/// REQUEST_SECONDS, or when a new session starts, so that a request lost with a connection never blocks the next.
class TribeBattleService : public MonoService<ITribeBattleService>, public ITribeBattleService {
public:
    /// How long a join waits for the server's verdict, as its reply handle does.
    static constexpr float REPLY_SECONDS = 5;
    /// How long a kind stays busy with a request that nothing answers.
    static constexpr float REQUEST_SECONDS = 10;

    TribeEventStatus EventStatus() const override { return StoredStatus(); }
    void SetEventStatus(TribeEventStatus value) override { StoreStatus(value); }
    void UpdateLevels() override;
    void CheckEventExist(Reply<> onEventExist, Reply<> onEventNotExist) override;
    void JoinTribe(int tribeId, Reply<> onJoined, Reply<> onFailed) override;
    void GetEventData(RankingReply onData, RankingReply onNoTribe) override;
    void FindMatch(MatchReply onMatchData, Reply<> onFailed) override;
    void AbortFindMatch() override;
    void CommitClientTimeOut() override;
    void CompleteLevel() override;
    void ClearHex(int score) override;
    void QuitMatch() override;
    void ClaimReward() override;
    void GetMatchRemainTime(Reply<int64_t, int64_t> onData) override;
    Platform::DateTime EndTime() const override { return endTime; }
    void SetEndTime(Platform::DateTime value) override { endTime = value; }

    /// Whether a request of that kind is in flight; for tests.
    bool Busy(const std::string& kind) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    struct Gate {
        bool busy = false;
        /// Raised with every send, so that the time-out of an earlier send frees nothing.
        int sends = 0;
    };

    /// Sends through the gate of `kind`: nothing when one is in flight.
    template <class M>
    void Gated(const std::string& kind, M message);
    void Free(const std::string& kind);
    Engine::Routine CheckWhenLoggedIn(Reply<> onEventExist, Reply<> onEventNotExist);

    std::map<std::string, Gate> servicesMap;
    Engine::SignalWaits waits;
    std::shared_ptr<Engine::Subscription> matchWait;
    Engine::Subscription sessions;
    Platform::DateTime endTime = Platform::DateTime::MinValue;

    DESCRIBE(TribeBattleService, (), ())
};

}  // namespace Tavimo::Runtime::Event::TribeBattle::Service

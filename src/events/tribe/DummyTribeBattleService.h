#pragma once

#include "events/tribe/ITribeBattleService.h"

namespace Tavimo::Runtime::Event::TribeBattle::Service {

/// What the offline tribe battle keeps on the device.
struct DummyTribeBattleData {
    int tribeId = 0;
    int tribeScore = 0;
    int myScore = 0;

    static constexpr const char* KEY = "TribeDummyDataKey";
    static DummyTribeBattleData Load();
    void SaveThis() const;

    DESCRIBE(DummyTribeBattleData, (), (tribeId, tribeScore, myScore))
};

/// The tribe battle without a server: the event runs for five minutes from the start, with made-up tribes and an
/// opponent found at once. Without a stored tribe it has no boards to give, so its lobby stays on its loading
/// sign; what needs the server (clears, quitting, claims) does nothing.
class DummyTribeBattleService : public ITribeBattleService {
public:
    static constexpr int EVENT_MINUTES = 5;
    static constexpr float TIME_OUT_ANSWER_SECONDS = 2;
    static constexpr int COMPLETE_LEVEL_POINTS = 10;
    static constexpr int MEMBERS = 8;
    static constexpr int MATCH_SECONDS = 180;
    static constexpr const char* OPPONENT_NAME = "Drifting Fox";

    DummyTribeBattleService();

    TribeEventStatus EventStatus() const override { return StoredStatus(); }
    void SetEventStatus(TribeEventStatus value) override { StoreStatus(value); }
    void UpdateLevels() override {}
    void CheckEventExist(Reply<> onEventExist, Reply<> onEventNotExist) override;
    void JoinTribe(int tribeId, Reply<> onJoined, Reply<> onFailed) override;
    void GetEventData(RankingReply onData, RankingReply onNoTribe) override;
    void FindMatch(MatchReply onMatchData, Reply<> onFailed) override;
    void AbortFindMatch() override {}
    void CommitClientTimeOut() override;
    void CompleteLevel() override;
    void ClearHex(int) override {}
    void QuitMatch() override {}
    void ClaimReward() override {}
    void GetMatchRemainTime(Reply<int64_t, int64_t> onData) override;
    Platform::DateTime EndTime() const override { return endTime; }
    void SetEndTime(Platform::DateTime value) override { endTime = value; }

private:
    int playerScore = 0;
    Platform::DateTime endTime;
};

}  // namespace Tavimo::Runtime::Event::TribeBattle::Service

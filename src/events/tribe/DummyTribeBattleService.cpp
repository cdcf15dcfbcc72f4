/*
 * Answers the tribe battle's requests on the device, mostly by running the caller's callback
 * before the method returns. JoinTribe saves the chosen tribe, and GetEventData later reads it
 * back to build the boards. Match events such as a cleared level or a time-out go out as broadcast
 * signals instead. The saved record outlives the service object, while the end time and the match
 * score live only in it.
 */
#include "events/tribe/DummyTribeBattleService.h"

#include "engine/core/Random.h"
#include "engine/signals/Signals.h"
#include "engine/tweens/Tweens.h"
#include "events/tribe/LoadLevelTribeBattle.h"
#include "events/tribe/TribeBattleMessages.h"
#include "framework/resources/Resource.h"
#include "net/data/Database.h"
#include "net/data/UserDataManager.h"

#include <fmt/format.h>

namespace Tavimo::Runtime::Event::TribeBattle::Service {

using namespace TribeBattle::Signals;
using Bus = Engine::Signals;
using Brackwell::Runtime::Resource;

namespace {

constexpr int TRIBES = 5;

int PlayerCode() {
    return Veltra::Mosswork::UserData::Data::UserDataManager::Instance().clientData.userInfo.code;
}

/// The player's own face, as the offline boards and match show it.
TribeParticipantRankingData PlayerRow() {
    // Score and clan stay at their defaults here; a caller that needs them fills them in on its
    // copy.
    const auto profile = Database::Profile();
    TribeParticipantRankingData row;
    row.code = PlayerCode();
    row.name = profile.playerName.value_or("");
    row.avatar_id = profile.avatarId;
    row.avatar_url = profile.avatarURL;
    row.frame_id = profile.frameId;
    row.name_style = profile.fontId;
    return row;
}

}  // namespace

// Any stored number other than that of Started reads as NotStarted, so an unknown value never
// reaches callers as a status.
TribeEventStatus ITribeBattleService::StoredStatus() {
    return Resource<int>::Load(EVENT_STATUS_KEY, 0) == static_cast<int>(TribeEventStatus::Started)
               ? TribeEventStatus::Started
               : TribeEventStatus::NotStarted;
}

void ITribeBattleService::StoreStatus(TribeEventStatus value) {
    Resource<int>::Save(EVENT_STATUS_KEY, static_cast<int>(value));
}

DummyTribeBattleData DummyTribeBattleData::Load() {
    return Resource<DummyTribeBattleData>::LoadAndDeserialize(KEY, DummyTribeBattleData{});
}

void DummyTribeBattleData::SaveThis() const {
    Resource<DummyTribeBattleData>::SaveAndSerialized(KEY, *this);
}

// The window counts from construction, so a new service object opens a new one; SetEndTime can
// move it.
DummyTribeBattleService::DummyTribeBattleService()
    : endTime(Platform::Clock::UtcNow() + Platform::TimeSpan::FromMinutes(EVENT_MINUTES)) {}

void DummyTribeBattleService::CheckEventExist(Reply<> onEventExist, Reply<> onEventNotExist) {
    CSSC::CsTribeBattleCheckEvent().Send();
    // The end itself still counts as running: only a later clock reading reports the event as
    // gone.
    if (Platform::Clock::UtcNow() > endTime) {
        onEventNotExist();
    } else {
        onEventExist();
    }
}

void DummyTribeBattleService::JoinTribe(int tribeId, Reply<> onJoined, Reply<>) {
    // Loading first keeps the saved scores, since only the tribe changes before the whole record
    // is written back.
    DummyTribeBattleData data = DummyTribeBattleData::Load();
    data.tribeId = tribeId;
    data.SaveThis();
    onJoined();
}

void DummyTribeBattleService::GetEventData(RankingReply onData, RankingReply) {
    const DummyTribeBattleData data = DummyTribeBattleData::Load();
    if (data.tribeId <= 0) {
        return;
    }
    TribeBattleRankingSignal signal;
    // With tribe 3 and a tribe score of 40 saved, the five rows score 0, 0, 40, 0, 0.
    for (int id = 1; id <= TRIBES; ++id) {
        signal.rankingTribes.push_back({.tribe_id = id,
                                        .leader_name = fmt::format("Leader {}", id),
                                        .leader_code = 0,
                                        .tribe_score = id == data.tribeId ? data.tribeScore : 0});
    }
    TribeParticipantRankingData mine = PlayerRow();
    mine.clan_name = "no_clan";
    mine.score = data.myScore;
    signal.rankingParticipants.push_back(mine);
    // The player already holds the first row, so positions 1 to 7 add "Member 2" to "Member 8",
    // eight rows in all.
    for (int position = 1; position < MEMBERS; ++position) {
        TribeParticipantRankingData member;
        member.code = position;
        member.name = fmt::format("Member {}", position + 1);
        member.clan_name = "test clan";
        member.avatar_id = Engine::Random::Range(1, 6);
        member.frame_id = Engine::Random::Range(1, 6);
        signal.rankingParticipants.push_back(member);
    }
    signal.myTribeId = data.tribeId;
    signal.myRanking = mine;
    onData(signal);
}

void DummyTribeBattleService::FindMatch(MatchReply onMatchData, Reply<>) {
    TribeBattleMatchSignal match;
    match.my_data = PlayerRow();
    match.opponent_data.name = OPPONENT_NAME;
    match.opponent_data.avatar_id = Engine::Random::Range(1, 6);
    match.opponent_data.frame_id = Engine::Random::Range(1, 6);
    match.opponent_data.score = Engine::Random::Range(0, 10);
    // Set before the reply, so code run by the callback already sees the level as loaded.
    TribeBattleLoadLevelStatus::IsLevelLoaded = true;
    onMatchData(match);
}

void DummyTribeBattleService::CommitClientTimeOut() {
    // The lambda captures nothing, so it can fire after the service is gone; it reports a fixed 10
    // to 10, not the running score.
    Engine::Tweens::Delay(TIME_OUT_ANSWER_SECONDS).SetUpdate(true).OnComplete([] {
        Bus::Broadcast(TimeOutSignal{.playerScore = 10, .opponentScore = 10});
    });
}

void DummyTribeBattleService::CompleteLevel() {
    // The signal carries the running total, not the gain: 10 after the first clear, 20 after the
    // second.
    playerScore += COMPLETE_LEVEL_POINTS;
    Bus::Broadcast(TribeBattleCompleteLevelSignal{.playerScore = playerScore});
}

void DummyTribeBattleService::GetMatchRemainTime(Reply<int64_t, int64_t> onData) {
    // The cast comes before the multiplication, which is then done in 64 bits: 180 becomes 180000.
    // Every call gives the same pair, as no time is tracked.
    onData(0, static_cast<int64_t>(MATCH_SECONDS) * 1000);
}

}  // namespace Tavimo::Runtime::Event::TribeBattle::Service

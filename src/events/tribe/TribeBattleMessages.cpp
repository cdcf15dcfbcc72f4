/*
 * Carries the server's answers to the rest of the event. Most handlers copy their fields into a
 * signal and broadcast it, keeping no state. The others act directly: the event check also sets
 * the service's end time, the levels go to disk, and the remaining time goes to waiting callbacks.
 * None of them handles an answer until RegisterMessages has run.
 */
#include "events/tribe/TribeBattleMessages.h"

#include "engine/signals/Signals.h"
#include "events/tribe/ITribeBattleService.h"
#include "events/tribe/LoadLevelTribeBattle.h"
#include "events/tribe/TribeBattleSignals.h"
#include "framework/services/Service.h"
#include "net/messages/MessageRegistry.h"

namespace Tavimo::Runtime::Event::TribeBattle::CSSC {

using namespace TribeBattle::Signals;
using Bus = Engine::Signals;

namespace {

// The highest tribe id; ids start at 1, so 0 means no tribe.
constexpr int TRIBES = 5;

}  // namespace

// All conditions must hold. An ended event with my_rank 12, my_tribe_rank 2, num_match 3, my_tribe
// 4 and no claim yet is due; the same answer with num_match 0 or my_tribe 0 is not.
bool ScTribeBattleCheckEvent::RewardDue() const {
    return !event_exist && my_rank != 0 && my_tribe_rank != 0 && !has_claim && num_match >= 1 && my_tribe >= 1 &&
           my_tribe <= TRIBES;
}

void ScTribeBattleCheckEvent::OnData() {
    // Must come before the broadcasts: the reward handler builds the paid-event key from the
    // service's end time. Without an end in the answer, the service keeps the one it had.
    if (end_time) {
        TimeUtility::DateTimeData end = *end_time;
        Brackwell::Runtime::Service<Service::ITribeBattleService>::Impl().SetEndTime(end.ToDateTime());
    }
    Bus::Broadcast(TribeEventExistSignal{.event_exist = event_exist,
                                         .my_tribe_rank = my_tribe_rank,
                                         .my_rank = my_rank,
                                         .has_claim = has_claim,
                                         .num_match = num_match,
                                         .my_tribe = my_tribe});
    // A second signal, sent after the general one, so listeners to rewards need not repeat the
    // conditions.
    if (RewardDue()) {
        Bus::Broadcast(TribeBattleRewardsSignal{.tribeRank = my_tribe_rank, .myRank = my_rank});
    }
}

void ScTribeBattleGetEventData::OnData() {
    Bus::Broadcast(TribeBattleRankingSignal{.rankingTribes = ranking_tribes,
                                            .rankingParticipants = ranking_participants,
                                            .myRanking = my_ranking,
                                            .myTribeId = my_tribe_id,
                                            .fewest_player_tribe_id = fewest_player_tribe_id});
}

void ScTribeBattleFindMatchSuccess::OnData() {
    Bus::Broadcast(TribeBattleMatchSignal{.my_data = my_data, .opponent_data = opponent_data});
}

// A missing list is treated as an empty one: no file is written, but the levels are still marked
// loaded, so a match waiting on that flag can go on.
void ScGetTribeLevels::OnData() {
    LoadLevelTribeBattle::SaveLevels(levels_data.value_or(std::vector<LevelItem>{}));
}

void ScTribeBattleClearHex::OnData() {
    Bus::Broadcast(TribeBattleClearHexSignal{.playerScore = player_score});
}

void ScTribeBattleOpponentClearHex::OnData() {
    Bus::Broadcast(TribeBattleOpponentClearHexSignal{.opponentScore = opponent_score, .numHex = num_hex});
}

void ScTribeBattleCompleteLevel::OnData() {
    Bus::Broadcast(TribeBattleCompleteLevelSignal{.playerScore = player_score});
}

void ScTribeBattleOpponentCompleteLevel::OnData() {
    Bus::Broadcast(TribeBattleOpponentCompleteLevelSignal{.opponentScore = opponent_score});
}

void ScTribeBattleOpponentQuitMatch::OnData() {
    Bus::Broadcast(TribeOpponentQuitMatchSignal{});
}

void ScTribeBattleMatchTimeOut::OnData() {
    Bus::Broadcast(TimeOutSignal{.playerScore = my_score, .opponentScore = opponent_score});
}

void ScTribeMatchRemainTime::OnData() {
    // Taken first: a callback may register for the next answer.
    const std::vector<Callback> callbacks = std::exchange(onDataReceived, {});
    for (const Callback& callback : callbacks) {
        callback(remain_time_in_ms, match_time_in_ms);
    }
}

// Lists the classes that arrive from the server; a new one needs its line here. Requests are not
// registered.
void RegisterMessages() {
    Net::Register<ScTribeBattleCheckEvent>();
    Net::Register<ScTribeBattleGetEventData>();
    Net::Register<ScTribeBattleFindMatchSuccess>();
    Net::Register<ScGetTribeLevels>();
    Net::Register<ScTribeBattleClearHex>();
    Net::Register<ScTribeBattleOpponentClearHex>();
    Net::Register<ScTribeBattleCompleteLevel>();
    Net::Register<ScTribeBattleOpponentCompleteLevel>();
    Net::Register<ScTribeBattleOpponentQuitMatch>();
    Net::Register<ScTribeBattleMatchTimeOut>();
    Net::Register<ScTribeMatchRemainTime>();
}

}  // namespace Tavimo::Runtime::Event::TribeBattle::CSSC

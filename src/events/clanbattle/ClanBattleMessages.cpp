/*
 * Turns the clan battle's server messages into signals, so that listeners need not know the
 * message types. Each handler copies its fields into one signal and broadcasts it. The existence
 * answer does more: it also decides whether a finished battle's rewards are offered or the local
 * payment mark is dropped.
 */
#include "events/clanbattle/ClanBattleMessages.h"

#include "engine/signals/Signals.h"
#include "events/clanbattle/ClanBattleRewards.h"
#include "net/messages/MessageRegistry.h"

namespace Tavimo::Runtime::Event::ClanBattle {

void ScCheckClanBattleEventExist::OnData() {
    Engine::Signals::Broadcast(ClanBattleCheckExistSignal{.isEventExist = eventExist});
    // A claim needs a finished battle, both ranks and no earlier claim. No running battle with
    // clan rank 2, player rank 5 and `hasClaim` false offers (2, 5); if either rank is 0, nothing
    // is offered.
    if (!eventExist && myPlayerRank != 0 && myClanRank != 0 && !hasClaim) {
        Engine::Signals::Broadcast(ClanBattleClaimableRewardSignal{.clanRank = myClanRank, .playerRank = myPlayerRank});
    } else {
        // The server holds no claim open: a battle paid on this device has been claimed, and the next one may pay.
        ClanBattleClaim::Forget();
    }
}

void ScClanBattleRanking::OnData() {
    Engine::Signals::Broadcast(ClanBattleRankingSignal{.clansRanking = clansRanking,
                                                       .membersRanking = membersRanking,
                                                       .myClan = myClan,
                                                       .myData = myData,
                                                       .isOnGoing = onGoing});
}

void ScClanBattleRank::OnData() {
    Engine::Signals::Broadcast(ClanBattleRankSignal{.clanRank = clanRank, .playerRank = playerRank});
}

void ScClanBattleSchedule::OnData() {
    Engine::Signals::Broadcast(
        ClanBattleScheduleSignal{.startTime = startTime.ToDateTime(), .endTime = endTime.ToDateTime()});
}

// Covers the four incoming messages; the outgoing ones are not registered here.
void RegisterMessages() {
    Net::Register<ScCheckClanBattleEventExist>();
    Net::Register<ScClanBattleRanking>();
    Net::Register<ScClanBattleRank>();
    Net::Register<ScClanBattleSchedule>();
}

}  // namespace Tavimo::Runtime::Event::ClanBattle

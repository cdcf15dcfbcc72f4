#pragma once

#include "events/tribe/TribeBattleRecords.h"
#include "framework/signals/ISignal.h"

#include <optional>
#include <vector>

/// What the tribe battle's server messages announce on the signal bus.
namespace Tavimo::Runtime::Event::TribeBattle::Signals {

/// The answer to the event check; `my_tribe` 0 means none.
struct TribeEventExistSignal : ISignal {
    bool event_exist = false;
    int my_tribe_rank = 0;
    int my_rank = 0;
    bool has_claim = false;
    int num_match = 0;
    int my_tribe = 0;
};

/// An ended event's ranks, raised only when a reward is due and not yet claimed.
struct TribeBattleRewardsSignal : ISignal {
    int tribeRank = 0;
    int myRank = 0;
};

/// The boards of the event; `myTribeId` 0 means the player has no tribe yet and `fewest_player_tribe_id` names the
/// one it is given.
struct TribeBattleRankingSignal : ISignal {
    std::vector<TribeRankingData> rankingTribes;
    std::vector<TribeParticipantRankingData> rankingParticipants;
    std::optional<TribeParticipantRankingData> myRanking;
    int myTribeId = 0;
    int fewest_player_tribe_id = 0;
};

/// A match was made.
struct TribeBattleMatchSignal : ISignal {
    TribeParticipantRankingData my_data;
    TribeParticipantRankingData opponent_data;
};

struct TribeBattleClearHexSignal : ISignal {
    int playerScore = 0;
};

struct TribeBattleOpponentClearHexSignal : ISignal {
    int opponentScore = 0;
    int numHex = 0;
};

struct TribeBattleCompleteLevelSignal : ISignal {
    int playerScore = 0;
};

struct TribeBattleOpponentCompleteLevelSignal : ISignal {
    int opponentScore = 0;
};

/// The opponent left the match; its score is not passed on.
struct TribeOpponentQuitMatchSignal : ISignal {};

/// The server ended the match on its clock, with both final scores.
struct TimeOutSignal : ISignal {
    int playerScore = 0;
    int opponentScore = 0;
};

}  // namespace Tavimo::Runtime::Event::TribeBattle::Signals

/*
 * Declares both directions of the tribe battle's traffic: small request classes going out, and
 * answer classes whose OnData runs when one arrives. Each class is tied to its wire name by the
 * string in its base, and its field list in DESCRIBE_MESSAGE names the fields that travel. Answers
 * hold no link to the request that caused them; most reach their listeners as broadcasts, while
 * the remaining time uses a shared list of callbacks.
 */
#pragma once

#include "events/tribe/TribeBattleRecords.h"
#include "net/content/LevelMessages.h"
#include "net/messages/CSMessageWaitLoginSuccess.h"
#include "net/messages/VMessage.h"
#include "net/userdata/DateTimeData.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

/// The tribe battle's messages. Every request waits for the login; the join and the match search go with a reply
/// handle instead, which passes no gate. The server's messages turn into signals (TribeBattleSignals.h).
namespace Tavimo::Runtime::Event::TribeBattle::CSSC {

using Net::CSMessageWaitLoginSuccess;
using Net::Message;
using Net::SCMessage;

// Carries no data; the answer is ScTribeBattleCheckEvent, which may also start the paying of
// rewards.
class CsTribeBattleCheckEvent
    : public Message<CsTribeBattleCheckEvent, CSMessageWaitLoginSuccess, "cs_tribe_battle_check_event"> {
public:
    DESCRIBE_MESSAGE(CsTribeBattleCheckEvent, ())
};

// Answered by ScTribeBattleGetEventData with both boards at once.
class CsTribeBattleGetEventData
    : public Message<CsTribeBattleGetEventData, CSMessageWaitLoginSuccess, "cs_tribe_battle_get_event_data"> {
public:
    DESCRIBE_MESSAGE(CsTribeBattleGetEventData, ())
};

class CsTribeBattleJoin : public Message<CsTribeBattleJoin, CSMessageWaitLoginSuccess, "cs_tribe_battle_join"> {
public:
    // Declaring the constructor below takes away the implicit default one, so it is asked for
    // here.
    CsTribeBattleJoin() = default;
    // Explicit, so that a bare number never turns into a join request by accident.
    explicit CsTribeBattleJoin(int id) : tribe_id(id) {}
    int tribe_id = 0;
    DESCRIBE_MESSAGE(CsTribeBattleJoin, (tribe_id))
};

// The opponent comes in ScTribeBattleFindMatchSuccess; the match's levels come in a message of
// their own, ScGetTribeLevels.
class CsTribeBattleFindMatch
    : public Message<CsTribeBattleFindMatch, CSMessageWaitLoginSuccess, "cs_tribe_battle_find_match"> {
public:
    DESCRIBE_MESSAGE(CsTribeBattleFindMatch, ())
};

// Carries no search id, so it cannot say which search it means.
class CsTribeBattleCancelFindMatch
    : public Message<CsTribeBattleCancelFindMatch, CSMessageWaitLoginSuccess, "cs_tribe_battle_cancel_find_match"> {
public:
    DESCRIBE_MESSAGE(CsTribeBattleCancelFindMatch, ())
};

// The wire name says "check_levels" and the answer's says "update_levels", while both classes say
// GetTribeLevels. Search by the string when following the traffic.
class CsGetTribeLevels : public Message<CsGetTribeLevels, CSMessageWaitLoginSuccess, "cs_tribe_battle_check_levels"> {
public:
    DESCRIBE_MESSAGE(CsGetTribeLevels, ())
};

/// One run of pieces that started to clear in a match.
class CsTribeBattleClearHex
    : public Message<CsTribeBattleClearHex, CSMessageWaitLoginSuccess, "cs_tribe_battle_clear_hex"> {
public:
    CsTribeBattleClearHex() = default;
    explicit CsTribeBattleClearHex(int number) : num_hex(number) {}
    // The size of the run and not a score: the totals come back from the server in
    // ScTribeBattleClearHex.
    int num_hex = 0;
    DESCRIBE_MESSAGE(CsTribeBattleClearHex, (num_hex))
};

// Names neither the level nor a score; the server answers with the player's new score.
class CsTribeBattleCompleteLevel
    : public Message<CsTribeBattleCompleteLevel, CSMessageWaitLoginSuccess, "cs_tribe_battle_complete_level"> {
public:
    DESCRIBE_MESSAGE(CsTribeBattleCompleteLevel, ())
};

/// The client's match clock has run out.
class CsTribeBattleMatchTimeOut
    : public Message<CsTribeBattleMatchTimeOut, CSMessageWaitLoginSuccess, "cs_tribe_battle_match_time_out"> {
public:
    DESCRIBE_MESSAGE(CsTribeBattleMatchTimeOut, ())
};

// The opposite direction, the opponent leaving, is ScTribeBattleOpponentQuitMatch.
class CsTribeBattleQuitMatch
    : public Message<CsTribeBattleQuitMatch, CSMessageWaitLoginSuccess, "cs_tribe_battle_quit_match"> {
public:
    DESCRIBE_MESSAGE(CsTribeBattleQuitMatch, ())
};

// Put the callback into ScTribeMatchRemainTime::onDataReceived before sending this, or the answer
// may find nobody waiting.
class CsTribeMatchRemainTime
    : public Message<CsTribeMatchRemainTime, CSMessageWaitLoginSuccess, "cs_tribe_battle_get_match_remain_time"> {
public:
    DESCRIBE_MESSAGE(CsTribeMatchRemainTime, ())
};

// Names no event and no ranks. It is also sent again for an event already paid on this device,
// when the server still offers it.
class CsTribeBattleClaimReward
    : public Message<CsTribeBattleClaimReward, CSMessageWaitLoginSuccess, "cs_tribe_battle_claim_reward"> {
public:
    DESCRIBE_MESSAGE(CsTribeBattleClaimReward, ())
};

/// The event check: hands the end to the current service, announces the answer, and, for an ended event whose
/// reward is due and unclaimed, announces the ranks to claim for.
class ScTribeBattleCheckEvent : public Message<ScTribeBattleCheckEvent, SCMessage, "sc_tribe_battle_check_event"> {
public:
    bool event_exist = false;
    // Zero means no rank, here and in my_rank. With the defaults of these two, num_match or
    // my_tribe left in place, RewardDue is false, so an incomplete answer pays nothing.
    int my_tribe_rank = 0;
    int my_rank = 0;
    bool has_claim = false;
    int num_match = 0;
    // Optional, so that an answer without an end leaves the service's stored end alone instead of
    // replacing it with a default date.
    std::optional<TimeUtility::DateTimeData> end_time;
    int my_tribe = 0;
    void OnData() override;
    /// Whether this answer makes a reward due.
    bool RewardDue() const;
    DESCRIBE_MESSAGE(ScTribeBattleCheckEvent,
                     (event_exist, my_tribe_rank, my_rank, has_claim, num_match, end_time, my_tribe))
};

class ScTribeBattleGetEventData
    : public Message<ScTribeBattleGetEventData, SCMessage, "sc_tribe_battle_get_event_data"> {
public:
    std::vector<TribeRankingData> ranking_tribes;
    std::vector<TribeParticipantRankingData> ranking_participants;
    // Empty when the answer has no row for the player; it goes into the signal as it is, so
    // listeners must check it before use.
    std::optional<TribeParticipantRankingData> my_ranking;
    int my_tribe_id = 0;
    int fewest_player_tribe_id = 0;
    void OnData() override;
    DESCRIBE_MESSAGE(ScTribeBattleGetEventData,
                     (ranking_tribes, ranking_participants, my_ranking, my_tribe_id, fewest_player_tribe_id))
};

class ScTribeBattleFindMatchSuccess
    : public Message<ScTribeBattleFindMatchSuccess, SCMessage, "sc_tribe_battle_find_match_success"> {
public:
    // Both rows are plain values, unlike my_ranking above, so a listener has no way to tell a
    // missing row from one full of defaults.
    TribeParticipantRankingData my_data;
    TribeParticipantRankingData opponent_data;
    void OnData() override;
    DESCRIBE_MESSAGE(ScTribeBattleFindMatchSuccess, (my_data, opponent_data))
};

/// The levels of the match that was made: written to the match level folder (LoadLevelTribeBattle).
class ScGetTribeLevels : public Message<ScGetTribeLevels, SCMessage, "sc_tribe_battle_update_levels"> {
public:
    // Optional because the list may be absent; OnData then saves an empty one. Each item brings
    // its own level number, which decides the file it replaces.
    std::optional<std::vector<LevelItem>> levels_data;
    void OnData() override;
    DESCRIBE_MESSAGE(ScGetTribeLevels, (levels_data))
};

class ScTribeBattleClearHex : public Message<ScTribeBattleClearHex, SCMessage, "sc_tribe_battle_clear_hex"> {
public:
    // The player's score as the server has it, passed on unchanged; no adding up happens on this
    // side.
    int player_score = 0;
    void OnData() override;
    DESCRIBE_MESSAGE(ScTribeBattleClearHex, (player_score))
};

// Unlike the player's own answer, this one brings the size of the run beside the score, since this
// client did not make the run itself.
class ScTribeBattleOpponentClearHex
    : public Message<ScTribeBattleOpponentClearHex, SCMessage, "sc_tribe_battle_opponent_clear_hex"> {
public:
    int opponent_score = 0;
    int num_hex = 0;
    void OnData() override;
    DESCRIBE_MESSAGE(ScTribeBattleOpponentClearHex, (opponent_score, num_hex))
};

class ScTribeBattleCompleteLevel
    : public Message<ScTribeBattleCompleteLevel, SCMessage, "sc_tribe_battle_complete_level"> {
public:
    int player_score = 0;
    void OnData() override;
    DESCRIBE_MESSAGE(ScTribeBattleCompleteLevel, (player_score))
};

// The opponent's twin of ScTribeBattleCompleteLevel, with a signal of its own, so listeners need
// not ask whose score it is.
class ScTribeBattleOpponentCompleteLevel
    : public Message<ScTribeBattleOpponentCompleteLevel, SCMessage, "sc_tribe_battle_opponent_complete_level"> {
public:
    int opponent_score = 0;
    void OnData() override;
    DESCRIBE_MESSAGE(ScTribeBattleOpponentCompleteLevel, (opponent_score))
};

class ScTribeBattleOpponentQuitMatch
    : public Message<ScTribeBattleOpponentQuitMatch, SCMessage, "sc_tribe_battle_opponent_quit_match"> {
public:
    int opponent_score = 0;
    void OnData() override;
    DESCRIBE_MESSAGE(ScTribeBattleOpponentQuitMatch, (opponent_score))
};

// The server's word that time is up, with both final scores together; CsTribeBattleMatchTimeOut is
// the client's side of the same moment.
class ScTribeBattleMatchTimeOut
    : public Message<ScTribeBattleMatchTimeOut, SCMessage, "sc_tribe_battle_match_time_out"> {
public:
    int my_score = 0;
    int opponent_score = 0;
    void OnData() override;
    DESCRIBE_MESSAGE(ScTribeBattleMatchTimeOut, (my_score, opponent_score))
};

/// How much of the match remains, in milliseconds. Each registered callback serves exactly one answer.
class ScTribeMatchRemainTime
    : public Message<ScTribeMatchRemainTime, SCMessage, "sc_tribe_battle_get_match_remain_time"> {
public:
    using Callback = std::function<void(int64_t remainMs, int64_t matchMs)>;

    int64_t remain_time_in_ms = 0;
    int64_t match_time_in_ms = 0;
    void OnData() override;

    // Static, because the waiting callbacks must outlive any single message object. With two of
    // them waiting, an answer of 90000 and 180000 calls both with these numbers and leaves the
    // list empty; one that adds itself again during its call waits for the next answer. While no
    // answer comes, entries stay here, so what a callback captures must remain valid until then.
    static inline std::vector<Callback> onDataReceived;

    DESCRIBE_MESSAGE(ScTribeMatchRemainTime, (remain_time_in_ms, match_time_in_ms))
};

/// Adds the tribe battle's server messages to the session's table.
void RegisterMessages();

}  // namespace Tavimo::Runtime::Event::TribeBattle::CSSC

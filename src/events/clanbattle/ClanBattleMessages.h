/*
 * Declares what the clan battle exchanges with the server and the signals that carry the answers
 * on inside the game. The Cs classes are requests without fields; the Sc classes hold the answer's
 * fields, and their OnData broadcasts the matching signal. Fields are copied across one by one, so
 * a new answer field needs a place in the message, its description list, the signal and OnData.
 */
#pragma once

#include "events/clanbattle/ClanBattleData.h"
#include "framework/signals/ISignal.h"
#include "net/messages/CSMessageWaitLoginSuccess.h"
#include "net/messages/VMessage.h"
#include "net/userdata/DateTimeData.h"
#include "platform/Time.h"

#include <memory>
#include <vector>

/// The clan battle's messages. Its fields travel in lower camel case.
namespace Tavimo::Runtime::Event::ClanBattle {

using Net::CSMessageWaitLoginSuccess;
using Net::Message;
using Net::SCMessage;

class CsCheckClanBattleEventExist
    : public Message<CsCheckClanBattleEventExist, CSMessageWaitLoginSuccess, "cs_check_clan_battle_event_exist"> {
public:
    DESCRIBE_MESSAGE(CsCheckClanBattleEventExist, ())
};

class CsClanBattleRanking : public Message<CsClanBattleRanking, CSMessageWaitLoginSuccess, "cs_clan_battle_ranking"> {
public:
    DESCRIBE_MESSAGE(CsClanBattleRanking, ())
};

class CsClanBattleRank : public Message<CsClanBattleRank, CSMessageWaitLoginSuccess, "cs_clan_battle_rank"> {
public:
    DESCRIBE_MESSAGE(CsClanBattleRank, ())
};

class CsClanBattleSchedule
    : public Message<CsClanBattleSchedule, CSMessageWaitLoginSuccess, "cs_clan_battle_schedule"> {
public:
    DESCRIBE_MESSAGE(CsClanBattleSchedule, ())
};

// Carries neither ranks nor gifts, so the request itself does not say what was paid on the device.
class CsClanBattleClaimRewards
    : public Message<CsClanBattleClaimRewards, CSMessageWaitLoginSuccess, "cs_clan_battle_claim_rewards"> {
public:
    DESCRIBE_MESSAGE(CsClanBattleClaimRewards, ())
};

/// Part of the battle's vocabulary; the game credits won levels with the clan's "cs_update_team_score".
class CsUpdateClanBattleScore
    : public Message<CsUpdateClanBattleScore, CSMessageWaitLoginSuccess, "cs_update_clan_battle_score"> {
public:
    DESCRIBE_MESSAGE(CsUpdateClanBattleScore, ())
};

/// Ranks are those of the finished battle, 1-based, 0 for none.
class ScCheckClanBattleEventExist
    : public Message<ScCheckClanBattleEventExist, SCMessage, "sc_check_clan_battle_event_exist"> {
public:
    // While this is true no claim is offered, whatever the ranks say.
    bool eventExist = false;
    int myClanRank = 0;
    int myPlayerRank = 0;
    // True stops the claim signal even when both ranks are set.
    bool hasClaim = false;
    void OnData() override;
    DESCRIBE_MESSAGE(ScCheckClanBattleEventExist, (eventExist, myClanRank, myPlayerRank, hasClaim))
};

class ScClanBattleRanking : public Message<ScClanBattleRanking, SCMessage, "sc_clan_battle_ranking"> {
public:
    std::vector<ClanRankingData> clansRanking;
    std::vector<ClanBattleUserParticipant> membersRanking;
    // Shared pointers, so the own rows can be null. The signal then shares the same row object,
    // while the two lists are copied.
    std::shared_ptr<ClanRankingData> myClan;
    std::shared_ptr<ClanBattleUserParticipant> myData;
    bool onGoing = false;
    void OnData() override;
    DESCRIBE_MESSAGE(ScClanBattleRanking, (clansRanking, membersRanking, myClan, myData, onGoing))
};

// Only the two places, without the lists; they go into the signal unchanged.
class ScClanBattleRank : public Message<ScClanBattleRank, SCMessage, "sc_clan_battle_rank"> {
public:
    int clanRank = 0;
    int playerRank = 0;
    void OnData() override;
    DESCRIBE_MESSAGE(ScClanBattleRank, (clanRank, playerRank))
};

// Times arrive as DateTimeData and are converted to Platform::DateTime before they are broadcast.
class ScClanBattleSchedule : public Message<ScClanBattleSchedule, SCMessage, "sc_clan_battle_schedule"> {
public:
    TimeUtility::DateTimeData startTime;
    TimeUtility::DateTimeData endTime;
    void OnData() override;
    DESCRIBE_MESSAGE(ScClanBattleSchedule, (startTime, endTime))
};

// Sent for each existence answer, and before any claim signal from the same message.
struct ClanBattleCheckExistSignal : ISignal {
    bool isEventExist = false;
};

/// A finished battle whose rewards the player has not claimed yet; ranks 1-based.
struct ClanBattleClaimableRewardSignal : ISignal {
    int clanRank = 0;
    int playerRank = 0;
};

// Lists keep the order of the message; sorting is left to the constructor of
// ClanBattleRankingData.
struct ClanBattleRankingSignal : ISignal {
    std::vector<ClanRankingData> clansRanking;
    std::vector<ClanBattleUserParticipant> membersRanking;
    std::shared_ptr<ClanRankingData> myClan;
    std::shared_ptr<ClanBattleUserParticipant> myData;
    bool isOnGoing = false;
};

struct ClanBattleRankSignal : ISignal {
    int clanRank = 0;
    int playerRank = 0;
};

struct ClanBattleScheduleSignal : ISignal {
    Platform::DateTime startTime;
    Platform::DateTime endTime;
};

// Has to run before the battle's answers can be received; RegisterClanBattle does it as its first
// step.
void RegisterMessages();

}  // namespace Tavimo::Runtime::Event::ClanBattle

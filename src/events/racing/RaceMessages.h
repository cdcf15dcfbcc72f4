#pragma once

#include "engine/signals/Notice.h"
#include "net/messages/CSMessageWaitLoginSuccess.h"
#include "net/messages/VMessage.h"
#include "net/userdata/DateTimeData.h"
#include "net/userdata/PlayerProfile.h"

#include <optional>
#include <vector>

/// The wire messages of the two race events, the racing tour and the voyage treasure. Every request is empty: the
/// server knows the player from the link. Each answer hands itself to the handlers of its static notice.
namespace Tavimo::Runtime {

/// One participant of a race as the server sends it.
struct RaceUserData {
    int code = 0;
    /// Levels won in the current challenge.
    int levelCleared = 0;
    /// The levels of the participant's last challenge, shown while `levelCleared` is 0.
    int recentLevelCleared = 0;
    PlayerProfile profile;
    /// A tie-break weight; the player's own row takes 1.
    int order = 0;

    DESCRIBE(RaceUserData, (), (code, levelCleared, recentLevelCleared, profile, order))
};

using RacingTourUserData = RaceUserData;
using VoyageTreasureUserData = RaceUserData;
using RaceUsers = std::vector<RaceUserData>;

/// The race: the other participants, the player, whether it still runs and whether the player may claim now.
template <class Self, Net::Detail::EventName Event>
class RaceUsersAnswer : public Net::Message<Self, Net::SCMessage, Event> {
public:
    static inline Engine::Notice<RaceUsers, RaceUserData, bool, bool> OnDataReceived;

    RaceUsers users;
    RaceUserData myData;
    bool onGoing = false;
    bool canClaim = false;

    void OnData() override { OnDataReceived(users, myData, onGoing, canClaim); }

    DESCRIBE(RaceUsersAnswer, (Net::SCMessage), (users, myData, onGoing, canClaim))
};

/// The server has taken the start of a challenge.
template <class Self, Net::Detail::EventName Event>
class RaceStartAnswer : public Net::Message<Self, Net::SCMessage, Event> {
public:
    static inline Engine::Notice<> OnMessageReceived;

    void OnData() override { OnMessageReceived(); }

    DESCRIBE(RaceStartAnswer, (Net::SCMessage), ())
};

}  // namespace Tavimo::Runtime

namespace Tavimo::Runtime::RacingTour {

using Net::CSMessageWaitLoginSuccess;
using Net::Message;
using Net::SCMessage;

class CSRacingTourCheckEvent
    : public Message<CSRacingTourCheckEvent, CSMessageWaitLoginSuccess, "cs_racing_tour_check_event"> {
public:
    DESCRIBE_MESSAGE(CSRacingTourCheckEvent, ())
};

class CSRacingTourListUsers
    : public Message<CSRacingTourListUsers, CSMessageWaitLoginSuccess, "cs_racing_tour_list_users"> {
public:
    DESCRIBE_MESSAGE(CSRacingTourListUsers, ())
};

class CSRacingTourStartChallenge
    : public Message<CSRacingTourStartChallenge, CSMessageWaitLoginSuccess, "cs_racing_tour_start_challenge"> {
public:
    DESCRIBE_MESSAGE(CSRacingTourStartChallenge, ())
};

class CSRacingTourUpdateScore
    : public Message<CSRacingTourUpdateScore, CSMessageWaitLoginSuccess, "cs_racing_tour_update_score"> {
public:
    DESCRIBE_MESSAGE(CSRacingTourUpdateScore, ())
};

class CSRacingTourClaimReward
    : public Message<CSRacingTourClaimReward, CSMessageWaitLoginSuccess, "cs_racing_tour_claim_reward"> {
public:
    DESCRIBE_MESSAGE(CSRacingTourClaimReward, ())
};

/// Whether the event runs. A `nextTime` becomes the record's reset time, whatever the state.
class SCRacingTourCheckEvent : public Message<SCRacingTourCheckEvent, SCMessage, "sc_racing_tour_check_event"> {
public:
    static inline Engine::Notice<bool, TimeUtility::DateTimeData> onMessageReceived;

    bool eventExist = false;
    std::optional<TimeUtility::DateTimeData> nextTime;
    std::optional<TimeUtility::DateTimeData> endTime;

    void OnData() override;

    DESCRIBE_MESSAGE(SCRacingTourCheckEvent, (eventExist, nextTime, endTime))
};

class SCRacingTourListUsers : public RaceUsersAnswer<SCRacingTourListUsers, "sc_racing_tour_list_users"> {
    using Answer = RaceUsersAnswer<SCRacingTourListUsers, "sc_racing_tour_list_users">;

    DESCRIBE(SCRacingTourListUsers, (Answer), ())
};

class SCRacingTourStartChallenge
    : public RaceStartAnswer<SCRacingTourStartChallenge, "sc_racing_tour_start_challenge"> {
    using Answer = RaceStartAnswer<SCRacingTourStartChallenge, "sc_racing_tour_start_challenge">;

    DESCRIBE(SCRacingTourStartChallenge, (Answer), ())
};

}  // namespace Tavimo::Runtime::RacingTour

namespace Tavimo::Runtime::VoyageTreasure {

using Net::CSMessageWaitLoginSuccess;
using Net::Message;
using Net::SCMessage;

class CSVoyageTreasureCheckEvent
    : public Message<CSVoyageTreasureCheckEvent, CSMessageWaitLoginSuccess, "cs_voyage_treasure_check_event"> {
public:
    DESCRIBE_MESSAGE(CSVoyageTreasureCheckEvent, ())
};

class CSListVoyageTreasureUsers
    : public Message<CSListVoyageTreasureUsers, CSMessageWaitLoginSuccess, "cs_list_voyage_treasure_users"> {
public:
    DESCRIBE_MESSAGE(CSListVoyageTreasureUsers, ())
};

class CSStartVoyageTreasureChallenge
    : public Message<CSStartVoyageTreasureChallenge, CSMessageWaitLoginSuccess, "cs_start_voyage_treasure_challenge"> {
public:
    DESCRIBE_MESSAGE(CSStartVoyageTreasureChallenge, ())
};

class CSUpdateVoyageTreasureScore
    : public Message<CSUpdateVoyageTreasureScore, CSMessageWaitLoginSuccess, "cs_update_voyage_treasure_score"> {
public:
    DESCRIBE_MESSAGE(CSUpdateVoyageTreasureScore, ())
};

class CSClaimVoyageTreasureReward
    : public Message<CSClaimVoyageTreasureReward, CSMessageWaitLoginSuccess, "cs_claim_voyage_treasure_reward"> {
public:
    DESCRIBE_MESSAGE(CSClaimVoyageTreasureReward, ())
};

/// Whether the event runs; the voyage takes no times from the server, so its handlers hear an end never set.
class SCVoyageTreasureCheckEvent
    : public Message<SCVoyageTreasureCheckEvent, SCMessage, "sc_voyage_treasure_check_event"> {
public:
    static inline Engine::Notice<bool, TimeUtility::DateTimeData> onMessageReceived;

    bool eventExist = false;

    void OnData() override { onMessageReceived(eventExist, TimeUtility::DateTimeData::NotSet()); }

    DESCRIBE_MESSAGE(SCVoyageTreasureCheckEvent, (eventExist))
};

class SCListVoyageTreasureUsers : public RaceUsersAnswer<SCListVoyageTreasureUsers, "sc_list_voyage_treasure_users"> {
    using Answer = RaceUsersAnswer<SCListVoyageTreasureUsers, "sc_list_voyage_treasure_users">;

    DESCRIBE(SCListVoyageTreasureUsers, (Answer), ())
};

class SCStartVoyageTreasureChallenge
    : public RaceStartAnswer<SCStartVoyageTreasureChallenge, "sc_start_voyage_treasure_challenge"> {
    using Answer = RaceStartAnswer<SCStartVoyageTreasureChallenge, "sc_start_voyage_treasure_challenge">;

    DESCRIBE(SCStartVoyageTreasureChallenge, (Answer), ())
};

}  // namespace Tavimo::Runtime::VoyageTreasure

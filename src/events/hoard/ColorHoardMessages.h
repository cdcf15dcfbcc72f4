#pragma once

#include "framework/signals/ISignal.h"
#include "net/messages/CSMessageWaitLoginSuccess.h"
#include "net/messages/VMessage.h"
#include "net/userdata/DateTimeData.h"
#include "platform/Time.h"

/// The colour hoard's messages. Its fields travel in snake case.
namespace Tavimo::Runtime::Event::ColorHoard {

using Net::CSMessageWaitLoginSuccess;
using Net::Message;
using Net::SCMessage;

class CsColorHoardCheckEvent
    : public Message<CsColorHoardCheckEvent, CSMessageWaitLoginSuccess, "cs_color_hoard_check_event"> {
public:
    DESCRIBE_MESSAGE(CsColorHoardCheckEvent, ())
};

class CsColorHoardGetData : public Message<CsColorHoardGetData, CSMessageWaitLoginSuccess, "cs_color_hoard_get_data"> {
public:
    DESCRIBE_MESSAGE(CsColorHoardGetData, ())
};

/// The player's current pair after a won level.
class CsColorHoardUpdateData
    : public Message<CsColorHoardUpdateData, CSMessageWaitLoginSuccess, "cs_color_hoard_update_data"> {
public:
    CsColorHoardUpdateData() = default;
    CsColorHoardUpdateData(int stage, int score) : current_stage(stage), current_score(score) {}
    int current_stage = 0;
    int current_score = 0;
    DESCRIBE_MESSAGE(CsColorHoardUpdateData, (current_stage, current_score))
};

/// The player has been shown and paid up to the current pair.
class CsColorHoardClaimStage
    : public Message<CsColorHoardClaimStage, CSMessageWaitLoginSuccess, "cs_color_hoard_claim_stage"> {
public:
    DESCRIBE_MESSAGE(CsColorHoardClaimStage, ())
};

class ScColorHoardCheckEvent : public Message<ScColorHoardCheckEvent, SCMessage, "sc_color_hoard_check_event"> {
public:
    bool event_exist = false;
    TimeUtility::DateTimeData expire_time;
    int event_color = 0;
    void OnData() override;
    DESCRIBE_MESSAGE(ScColorHoardCheckEvent, (event_exist, expire_time, event_color))
};

class ScColorHoardGetData : public Message<ScColorHoardGetData, SCMessage, "sc_color_hoard_get_data"> {
public:
    int current_stage = 0;
    int current_score = 0;
    int last_stage = 0;
    int last_score = 0;
    void OnData() override;
    DESCRIBE_MESSAGE(ScColorHoardGetData, (current_stage, current_score, last_stage, last_score))
};

struct ColorHoardEventSignal : ISignal {
    bool eventExist = false;
    Platform::DateTime endTime;
};

/// The player's progress: the current pair is how far it has come, the last pair how far it has been shown and paid.
struct ColorHoardDataSignal : ISignal {
    int currentStage = 0;
    int currentScore = 0;
    int lastStage = 0;
    int lastScore = 0;
};

void RegisterMessages();

}  // namespace Tavimo::Runtime::Event::ColorHoard

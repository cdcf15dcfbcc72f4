#pragma once

#include "net/messages/CSMessageWaitLoginSuccess.h"
#include "net/messages/VMessage.h"

/// How a level ended, for the server's count of first-try wins.
class CsStatusLevel : public Net::Message<CsStatusLevel, Net::CSMessageWaitLoginSuccess, "cs_status_level"> {
public:
    static constexpr int LOSS = 0;
    static constexpr int WIN = 1;
    static constexpr int SECOND_CHANCE = 2;

    int level = 0;
    int status = 0;

    DESCRIBE_MESSAGE(CsStatusLevel, (level, status))
};

/// The player's Elo rating, kept in the SDK data pool for every analytics record.
class SCEloInfo : public Net::Message<SCEloInfo, Net::SCMessage, "sc_elo_info"> {
public:
    int elo = 0;

    void OnData() override;

    DESCRIBE_MESSAGE(SCEloInfo, (elo))
};

#pragma once

#include "net/messages/CSMessageWaitLoginSuccess.h"
#include "net/messages/VMessage.h"

/// Tells the server that the player's star total has changed; it reads the total from the synced record.
class CsUpdateLeaderboard
    : public Net::Message<CsUpdateLeaderboard, Net::CSMessageWaitLoginSuccess, "cs_update_leaderboard"> {
public:
    DESCRIBE_MESSAGE(CsUpdateLeaderboard, ())
};

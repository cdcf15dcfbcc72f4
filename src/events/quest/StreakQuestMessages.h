#pragma once

#include "events/quest/PlayerInfo.h"
#include "net/messages/CSMessageWaitLoginSuccess.h"
#include "net/messages/DataReceiver.h"
#include "net/messages/VMessage.h"

#include <vector>

/// Asks for `amount` players drawn at random to join a solo event; the answer is an "sc_ra_list_random_players".
class CSRandomProfileInfo
    : public Net::Message<CSRandomProfileInfo, Net::CSMessageWaitLoginSuccess, "cs_ra_list_random_players"> {
public:
    int amount = 0;
    int fb_rate = 0;

    CSRandomProfileInfo() = default;
    explicit CSRandomProfileInfo(int amount) : amount(amount) {}

    DESCRIBE_MESSAGE(CSRandomProfileInfo, (amount, fb_rate))
};

class SCRandomProfileInfo : public Net::Message<SCRandomProfileInfo, Net::SCMessage, "sc_ra_list_random_players"> {
public:
    std::vector<PlayerInfo> users;

    void OnData() override;

    DESCRIBE_MESSAGE(SCRandomProfileInfo, (users))
};

/// Every "sc_ra_list_random_players", to every handler registered when it arrives.
struct DataReceiverRandomProfileInfo : Net::DataReceiver<DataReceiverRandomProfileInfo, false, SCRandomProfileInfo> {};

/// The profiles of the players `codes`. The game does not ask for them yet; the server may still answer.
class CsListPlayerProfiles
    : public Net::Message<CsListPlayerProfiles, Net::CSMessageWaitLoginSuccess, "cs_ra_list_player_profiles"> {
public:
    std::vector<int> codes;

    CsListPlayerProfiles() = default;
    explicit CsListPlayerProfiles(std::vector<int> codes) : codes(std::move(codes)) {}

    DESCRIBE_MESSAGE(CsListPlayerProfiles, (codes))
};

/// Accepted and not read.
class ScListPlayerProfiles : public Net::Message<ScListPlayerProfiles, Net::SCMessage, "sc_ra_list_player_profiles"> {
public:
    std::vector<PlayerInfo> profiles;

    void OnData() override {}

    DESCRIBE_MESSAGE(ScListPlayerProfiles, (profiles))
};

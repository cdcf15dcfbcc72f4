#pragma once

#include "engine/records/Json.h"
#include "net/userdata/PlayerProfile.h"

/// One other participant of a solo event: the face the previews show and the player's code on the game server.
struct PlayerInfo {
    PlayerProfile profile;
    int userCode = 0;

    DESCRIBE(PlayerInfo, (), (profile, userCode))
};

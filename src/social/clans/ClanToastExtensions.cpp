/*
 * Each method hands one fixed English text to the toast it is given and keeps no state; when to
 * show it is the caller's decision.
 */
#include "social/clans/ClanToastExtensions.h"

#include "session/helpers/Toast.h"

namespace Tavimo::Runtime::Clan {

void ClanToastExtensions::NotifyWaitForApproval(IToast& toast) {
    toast.DisplayMessage("Your join request has been sent. Waiting for approval");
}

void ClanToastExtensions::NotifyTeamFull(IToast& toast) {
    toast.DisplayMessage("Clan is full");
}

void ClanToastExtensions::NotifyNotEnoughLevel(IToast& toast) {
    toast.DisplayMessage("Your level is not enough to join this clan");
}

void ClanToastExtensions::NotifyAlreadyHelped(IToast& toast) {
    toast.DisplayMessage("You already helped this request");
}

void ClanToastExtensions::NotifyHeartFull(IToast& toast) {
    toast.DisplayMessage("Your lives are full");
}

// Kept apart from NotifyHeartFull: this text speaks of Free Lives, the other of the player's
// lives.
void ClanToastExtensions::NotifyFreeLivesFull(IToast& toast) {
    toast.DisplayMessage("Your Free Lives are full!");
}

}  // namespace Tavimo::Runtime::Clan

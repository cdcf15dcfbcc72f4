/*
 * Declares stateless helpers that show clan messages on a toast supplied by the caller.
 */
#pragma once

namespace Tavimo::Runtime {
// The signatures below take references, so this declaration is enough and includers are spared the
// toast header.
class IToast;
}

namespace Tavimo::Runtime::Clan {

/// The clan feature's fixed toasts.
class ClanToastExtensions {
public:
    static void NotifyWaitForApproval(IToast& toast);
    static void NotifyTeamFull(IToast& toast);
    static void NotifyNotEnoughLevel(IToast& toast);
    static void NotifyAlreadyHelped(IToast& toast);
    static void NotifyHeartFull(IToast& toast);
    static void NotifyFreeLivesFull(IToast& toast);
};

}  // namespace Tavimo::Runtime::Clan

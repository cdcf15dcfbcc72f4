#pragma once

#include "events/tribe/TribeBattleSignals.h"
#include "framework/signals/MonoSubscriber.h"
#include "rewards/gifts/IGift.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavimo::Runtime::Event::TribeBattle {

/// Pays an ended event's rank rewards when the event check announces them: the tribe's rank first, and the player's
/// own rank once that reward popup has been collected (at once when the tribe's rank pays nothing).
///
/// Each event pays once on this device. The event (its end, as the check answer gave it) is stored as paid before
/// the gifts are, and the gifts before the server is told; an event that the server still offers while it is stored
/// as paid (the claim was lost, or the game was killed before it went out) is only claimed again, without paying.
/// It lives on the home screen from its start, since the answer is broadcast once.
class TribeBattleCheckClaimRewards : public MonoSubscriber<Signals::TribeBattleRewardsSignal> {
public:
    static constexpr const char* PAID_EVENT_KEY = "TribeBattlePaidEvent";
    static constexpr const char* TRIBE_SOURCE = "TribeBattle_TribeReward";
    static constexpr const char* PLAYER_SOURCE = "TribeBattle_PlayerReward";

    bool OnSignal(const Signals::TribeBattleRewardsSignal& signal) override;

    /// Pays and shows what the two ranks earn, if anything, and tells the server.
    static void SetReward(int tribeRank, int playerRank);
    static std::string TribeTitle(int tribeRank);
    static std::string PlayerTitle(int playerRank);
    /// Whether the event that ends as the tribe service knows it has been paid on this device.
    static bool EventPaid();

    DESCRIBE(TribeBattleCheckClaimRewards, (), ())

private:
    using Gifts = std::vector<std::shared_ptr<IGift>>;

    static void ClaimReward(int tribeRank, Gifts tribeReward, int playerRank, Gifts playerReward);
};

}  // namespace Tavimo::Runtime::Event::TribeBattle

/*
 * Turns the two ranks of an ended event into gifts, stores them and shows up to two popups in
 * turn. The signal leads to SetReward, which looks the gifts up, and then to ClaimReward, which
 * pays. The event's end time, held by the tribe service, serves as the event's identity, so it
 * must be set before the signal goes out; the event check does so.
 */
#include "events/tribe/TribeBattleCheckClaimRewards.h"

#include "events/clanbattle/ClanBattleRewards.h"
#include "events/tribe/ITribeBattleService.h"
#include "events/tribe/TribeRewardManifest.h"
#include "framework/resources/Resource.h"
#include "framework/services/Service.h"
#include "rewards/display/GiftPackageDisplay.h"
#include "rewards/display/RewardDisplayUtility.h"

namespace Tavimo::Runtime::Event::TribeBattle {

using Brackwell::Runtime::Resource;
using Reward::RewardDisplayUtility;

namespace {

Service::ITribeBattleService& TribeService() {
    return Brackwell::Runtime::Service<Service::ITribeBattleService>::Impl();
}

// The end time's ticks as decimal text, so two events are told apart by when they end.
std::string EventKey() {
    return std::to_string(TribeService().EndTime().Ticks());
}

}  // namespace

bool TribeBattleCheckClaimRewards::EventPaid() {
    return Resource<std::string>::Load(PAID_EVENT_KEY, "") == EventKey();
}

std::string TribeBattleCheckClaimRewards::TribeTitle(int tribeRank) {
    return "Your tribe finished at " + ClanBattle::GetRankCount(tribeRank) + " position\nin Tribe Battle!";
}

std::string TribeBattleCheckClaimRewards::PlayerTitle(int playerRank) {
    return "Player finished at " + ClanBattle::GetRankCount(playerRank) + " position\nin Tribe Battle!";
}

bool TribeBattleCheckClaimRewards::OnSignal(const Signals::TribeBattleRewardsSignal& signal) {
    if (EventPaid()) {
        TribeService().ClaimReward();
        return true;
    }
    SetReward(signal.tribeRank, signal.myRank);
    return true;
}

void TribeBattleCheckClaimRewards::SetReward(int tribeRank, int playerRank) {
    // A rank without a row gives null, which becomes an empty gift list below.
    const TribeRewardData* tribe = TribeRewardManifest::Default().Get(tribeRank);
    const TribeMemberRewardData* player = TribeMemberRewardManifest::Default().Get(playerRank);
    Gifts tribeReward = tribe ? tribe->gifts : Gifts{};
    Gifts playerReward = player ? player->gifts : Gifts{};
    // A row whose configured list names no gift pays nothing and shows no empty popup.
    if (tribeReward.empty() && playerReward.empty()) {
        return;
    }
    ClaimReward(tribeRank, std::move(tribeReward), playerRank, std::move(playerReward));
}

void TribeBattleCheckClaimRewards::ClaimReward(int tribeRank, Gifts tribeReward, int playerRank, Gifts playerReward) {
    // Marked before the gifts are stored, so that a repeated signal takes the EventPaid branch and
    // cannot pay twice.
    Resource<std::string>::Save(PAID_EVENT_KEY, EventKey());
    // Both are stored before anything shows: a kill while a popup is open loses nothing.
    RewardDisplayUtility::Claim(tribeReward, TRIBE_SOURCE);
    RewardDisplayUtility::Claim(playerReward, PLAYER_SOURCE);
    TribeService().ClaimReward();
    if (tribeReward.empty()) {
        RewardDisplayUtility::Show(playerReward, PlayerTitle(playerRank));
        return;
    }
    if (!playerReward.empty()) {
        // Static, so the wait for the first popup does not depend on the component that received
        // the signal.
        static Engine::Tracked owner;
        // Shared with the callback, which needs its own subscription to end it.
        auto once = std::make_shared<Engine::Subscription>();
        *once = ::GiftPackageDisplay::OnClaimReward.Subscribe(owner, [once, playerRank, playerReward] {
            // Ended before the next popup shows; otherwise collecting that one could bring the
            // player's popup up again.
            once->Unsubscribe();
            RewardDisplayUtility::Show(playerReward, PlayerTitle(playerRank));
        });
    }
    // Shown after subscribing, so that the collecting cannot be missed.
    RewardDisplayUtility::Show(tribeReward, TribeTitle(tribeRank));
}

}  // namespace Tavimo::Runtime::Event::TribeBattle

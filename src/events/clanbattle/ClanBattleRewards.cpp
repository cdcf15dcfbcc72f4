/*
 * Builds the rank reward lists from the remote configuration and pays out a finished battle. Both
 * lists are parsed again on each fetch, and their index is the rank minus one. Payment runs in a
 * fixed order: save the mark, claim the gifts, tell the service, then open the displays one after
 * the other.
 */
#include "events/clanbattle/ClanBattleRewards.h"

#include "events/clanbattle/IClanBattleService.h"
#include "framework/resources/Resource.h"
#include "framework/services/Service.h"
#include "rewards/display/GiftPackageDisplay.h"
#include "rewards/display/RewardDisplayUtility.h"
#include "rewards/gifts/CoinGift.h"
#include "rewards/gifts/GiftConfigUtility.h"

#include <algorithm>

namespace Tavimo::Runtime::Event::ClanBattle {

using Brackwell::Runtime::Resource;
using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

std::vector<std::shared_ptr<IGift>> ClanBattleFetchRewards::FetchClanRewards() {
    auto pairs = GiftConfigUtility::ParseGiftsWithValueListFromString(
        VeltraConfig::Instance<ClanBattleRewardConfig>()->clanBattleRankRewards);
    // Ranks follow the counts, not the written order: 500, 3000 and 1000 give 3000 to rank 1, 1000
    // to rank 2 and 500 to rank 3.
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::shared_ptr<IGift>> gifts;
    for (const auto& [gift, count] : pairs) {
        // Counts of zero or less sit at the end after the sort, so dropping them moves no other
        // rank.
        if (count > 0) {
            gifts.push_back(std::make_shared<CoinGift>(count));
        }
    }
    return gifts;
}

std::vector<std::shared_ptr<IGift>> ClanBattleFetchRewards::FetchParticipantRewards() {
    auto gifts = GiftConfigUtility::ParseGiftsListFromString(
        VeltraConfig::Instance<ClanBattleRewardConfig>()->clanBattleMemberRewards);
    std::erase(gifts, nullptr);
    return gifts;
}

std::string GetRankCount(int rank) {
    switch (rank) {
    case 1:
        return "1st";
    case 2:
        return "2nd";
    case 3:
        return "3rd";
    default:
        return std::to_string(rank) + "th";
    }
}

bool ClanBattleClaim::Paid() {
    return Resource<bool>::Load(PaidKey, false);
}

void ClanBattleClaim::Forget() {
    Resource<bool>::Save(PaidKey, false);
}

void ClanBattleClaim::Resend() {
    Brackwell::Runtime::Service<IClanBattleService>::Impl().ClaimRewardAndEndEvent();
}

void ClanBattleClaim::Pay(std::shared_ptr<IGift> clanGift, const std::string& clanTitle,
                          std::shared_ptr<IGift> memberGift, const std::string& memberTitle) {
    Resource<bool>::Save(PaidKey, true);
    // Both are stored before anything shows: a kill while a display is open loses nothing.
    if (clanGift) {
        Reward::RewardDisplayUtility::Claim({clanGift}, "ClanBattle_ClanReward");
    }
    if (memberGift) {
        Reward::RewardDisplayUtility::Claim({memberGift}, "ClanBattle_PlayerReward");
    }
    // Runs even when both gifts are null, because the battle still has to be ended.
    Brackwell::Runtime::Service<IClanBattleService>::Impl().ClaimRewardAndEndEvent();
    if (!clanGift) {
        if (memberGift) {
            Reward::RewardDisplayUtility::Show({memberGift}, memberTitle);
        }
        return;
    }
    if (memberGift) {
        // The subscription outlives this call, hence the static owner. The handler holds its own
        // subscription so that it can remove itself on the first claim; otherwise later claims
        // would show the member gift again.
        static Engine::Tracked owner;
        auto once = std::make_shared<Engine::Subscription>();
        *once = ::GiftPackageDisplay::OnClaimReward.Subscribe(owner, [once, memberGift, memberTitle] {
            once->Unsubscribe();
            Reward::RewardDisplayUtility::Show({memberGift}, memberTitle);
        });
    }
    Reward::RewardDisplayUtility::Show({clanGift}, clanTitle);
}

}  // namespace Tavimo::Runtime::Event::ClanBattle

/*
 * Merges gifts of one kind through a registry of combiners keyed by exact type. In the result,
 * gifts without a combiner come first in their input order, then one gift per combined kind in
 * order of first appearance. While the registry is empty, gifts pass through unmerged.
 */
#include "rewards/gifts/RewardCombiner.h"

#include "rewards/gifts/CoinGift.h"
#include "rewards/gifts/HeartGifts.h"
#include "rewards/gifts/PowerUpGift.h"

#include <algorithm>
#include <iterator>

namespace Tavimo::Runtime::Reward {

std::map<std::type_index, std::unique_ptr<IGiftCombiner>>& RewardCombiner::GiftCombiners() {
    static std::map<std::type_index, std::unique_ptr<IGiftCombiner>> combiners;
    return combiners;
}

void RewardCombiner::Initialize() {
    Add<CoinGift>();
    Add<AddHeartGift>();
    Add<InfHeartGift>();
    Add<HammerGift>();
    Add<SwapGift>();
    Add<RefreshGift>();
    Add<UndoGift>();
}

Gifts RewardCombiner::Combine(const Gifts& gifts) {
    Gifts result;
    std::vector<std::pair<std::type_index, Gifts>> groups;
    for (const auto& gift : gifts) {
        const IGift* pointee = gift.get();
        // `typeid` on the dereferenced gift gives its dynamic type. A null gift counts as void,
        // which `Initialize` does not register, so it passes through.
        const std::type_index kind = pointee ? std::type_index(typeid(*pointee)) : std::type_index(typeid(void));
        if (!GiftCombiners().contains(kind)) {
            result.push_back(gift);
            continue;
        }
        // A vector searched in line keeps the order of first appearance, which a map keyed by type
        // would lose.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& entry) { return entry.first == kind; });
        if (group == groups.end()) {
            groups.emplace_back(kind, Gifts{});
            group = std::prev(groups.end());
        }
        group->second.push_back(gift);
    }
    for (const auto& [kind, group] : groups) {
        // Coins 5, hammer 1, coins 3 form the groups coins {5, 3} and hammer {1}, hence two
        // results.
        result.push_back(GiftCombiners().at(kind)->Combine(group));
    }
    return result;
}

}  // namespace Tavimo::Runtime::Reward

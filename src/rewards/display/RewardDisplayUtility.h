#pragma once

#include "engine/tweens/Sequence.h"
#include "rewards/gifts/GiftPackage.h"
#include "rewards/gifts/IGift.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavimo::Runtime::Reward {

/// Every reward reaches the player in two steps: `Claim` stores the gifts (and logs them), then `Show` opens the
/// reward popup, whose flights only animate what is stored. Claiming never shows and showing never claims. Empty
/// entries, as a gift string's bad items leave, are passed over by both.
class RewardDisplayUtility {
public:
    using Gifts = std::vector<std::shared_ptr<IGift>>;

    static void Claim(const Gifts& gifts, const std::string& where);
    /// `itemId` plays no part.
    static void Claim(const Gifts& gifts, const std::string& where, const std::string& itemId);

    /// Sets the popup up with the gifts and shows it; a blank `title` shows no description.
    static Engine::Sequence Show(const Gifts& gifts, const std::string& title = "");
    static Engine::Sequence Show(const GiftPackage& package);
};

}  // namespace Tavimo::Runtime::Reward

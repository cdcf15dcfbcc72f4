#pragma once

#include "rewards/gifts/IGift.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavimo::Runtime {

/// How a delivered pack hands over what it holds: its gifts claimed under the reason (each writes the player
/// record and its analytics record at once), then shown to the player.
struct PackRewards {
    using Gifts = std::vector<std::shared_ptr<IGift>>;

    static void Claim(const Gifts& gifts, const std::string& where);
    static void Show(const Gifts& gifts);
    /// The day number of the local date now: whole days since 2000-01-01 00:00.
    static int64_t Today();
};

}  // namespace Tavimo::Runtime

#pragma once

#include "rewards/gifts/IGift.h"

#include <array>
#include <memory>
#include <string_view>

namespace Tavimo::Runtime::Reward {

/// The seven keys that gift texts use, in the order the pack parser tries them, and the gift each makes from a count.
struct GiftKeys {
    static constexpr std::array<std::string_view, 7> KEYS = {"coin", "hammer", "swap", "refresh",
                                                             "undo", "heart",  "inf"};

    /// Null for a key not in the table; keys are matched exactly.
    static std::shared_ptr<IGift> Make(std::string_view key, int value);
};

}  // namespace Tavimo::Runtime::Reward

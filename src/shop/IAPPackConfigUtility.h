#pragma once

#include "engine/records/OrderedMap.h"
#include "rewards/gifts/IGift.h"

#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Tavimo::RemoteConfig {

/// Reads pack texts loosely: every "number directly followed by a known key" anywhere in the text counts, whatever
/// stands around it ("10info" is ten minutes of infinite lives, "coin5" and "5 coin" are nothing), keys are lower
/// case only, and the first amount of each key wins. A number too large for an int is passed over, so the next
/// match of that key may still count; an absent text (null) reads as empty. The event rewards use a stricter parser
/// item by item.
class IAPPackConfigUtility {
public:
    using GiftMap = Engine::OrderedMap<std::type_index, std::shared_ptr<IGift>>;

    /// At most one gift per kind, in the order their keys first appear; with `addMissingGift`, then every other kind
    /// with amount 0, in key-table order.
    static GiftMap ParseGiftsFromString(std::string_view config, bool addMissingGift);
    static GiftMap ParseGiftsFromString(const char* config, bool addMissingGift);
    /// The gifts of the text in the order their keys first appear.
    static std::vector<std::shared_ptr<IGift>> ParseGiftsListFromString(std::string_view config);
    static std::vector<std::shared_ptr<IGift>> ParseGiftsListFromString(const char* config);
    /// Null for a key that is not in the table.
    static std::shared_ptr<IGift> KeyToGift(std::string_view key, int value);
};

}  // namespace Tavimo::RemoteConfig

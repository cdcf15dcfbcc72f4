#pragma once

#include "engine/records/OrderedMap.h"
#include "rewards/gifts/IGift.h"

#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Tavimo::RemoteConfig {

/// Reads pack texts item by item: "3000coin,2hammer,30inf". Every comma separates; an item is a run of digits and
/// one key of the table right after it, nothing else ("10info", "coin5", "5 coin", "5Coin" and "-5coin" are
/// nothing). Keys are lower case only, and the first amount of each key wins. An item that is no gift, a number too
/// large for an int and a second amount of a key are passed over with a warning, so a broken configuration shows
/// in the log; an empty item is passed over quietly, and an absent text (null) reads as empty.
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

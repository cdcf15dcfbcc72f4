#pragma once

#include "rewards/gifts/IGift.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tavimo::Runtime::Event {

/// Reads gift strings item by item: "2000coin,1hammer,1refresh". Every comma separates (nothing is trimmed, an empty
/// item is still an item); an item is a run of digits, the count, and the rest of the item, lower-cased, the key
/// ("5COIN" is coins; " coin", "coins", "-5coin", "x5coin" and "1hammer2swap" are nothing). A bad item never throws:
/// it stays in the list as a null entry, and a count too large for an int is a bad item. The shop's pack texts are
/// read by a parser of their own.
class GiftConfigUtility {
public:
    /// One entry per item, null for a bad one.
    static std::vector<std::shared_ptr<IGift>> ParseGiftsListFromString(std::string_view config);
    /// (gift, count) per item: (null, count) for an unknown key, (0 coins, 0) for an item that does not parse.
    static std::vector<std::pair<std::shared_ptr<IGift>, int>>
    ParseGiftsWithValueListFromString(std::string_view config);
    /// One item; null when it does not parse or names no gift.
    static std::shared_ptr<IGift> StringToGift(std::string_view giftString);
    /// The key is not lower-cased here.
    static std::shared_ptr<IGift> KeyToGift(std::string_view key, int value);
};

}  // namespace Tavimo::Runtime::Event

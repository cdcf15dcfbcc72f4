/*
 * Turns a pack text such as `3000coin,2hammer` into gift objects. `Matches` does all the parsing
 * and yields pairs of key and amount; the public methods build gifts from these, either as a map
 * by gift class, optionally filled up with zero amounts, or as a plain list.
 */
#include "shop/IAPPackConfigUtility.h"

#include "platform/Log.h"
#include "rewards/gifts/GiftKeys.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

namespace Tavimo::RemoteConfig {
namespace {

using Tavimo::Runtime::Reward::GiftKeys;

/// (key, amount) of the first item of each key, in the order they first appear.
std::vector<std::pair<std::string_view, int>> Matches(std::string_view config) {
    std::vector<std::pair<std::string_view, int>> found;
    size_t start = 0;
    // `<=` lets `start` equal the size, which happens for an empty text or after a trailing comma.
    // That pass sees an empty item, and the step past the end then stops the loop.
    while (start <= config.size()) {
        const size_t comma = std::min(config.find(',', start), config.size());
        const std::string_view item = config.substr(start, comma - start);
        start = comma + 1;
        if (item.empty()) {
            continue;
        }
        // For `3000coin` `end` is 4 and the key is `coin`; for `coin5` it is 0, so the item is
        // refused.
        const size_t end = std::min(item.find_first_not_of("0123456789"), item.size());
        const auto key = std::find(GiftKeys::KEYS.begin(), GiftKeys::KEYS.end(), item.substr(end));
        if (end == 0 || key == GiftKeys::KEYS.end()) {
            Platform::Log::Warning("A pack text's item \"{:.40}\" is no count and gift key; it is passed over", item);
            continue;
        }
        int amount = 0;
        const auto [stop, error] = std::from_chars(item.data(), item.data() + end, amount);
        if (error != std::errc() || stop != item.data() + end) {
            Platform::Log::Warning("A pack text's amount of {} is too large; it is passed over", *key);
            continue;
        }
        // Only accepted items are in `found`, so an amount that was too large does not use up its
        // key: `99999999999coin,5coin` gives 5 coins.
        if (std::any_of(found.begin(), found.end(), [&](const auto& entry) { return entry.first == *key; })) {
            Platform::Log::Warning("A pack text names {} twice; the second amount is passed over", *key);
            continue;
        }
        // The key is taken from the table, not from the text, so the result does not depend on how
        // long `config` lives.
        found.emplace_back(*key, amount);
    }
    return found;
}

}  // namespace

std::shared_ptr<IGift> IAPPackConfigUtility::KeyToGift(std::string_view key, int value) {
    return GiftKeys::Make(key, value);
}

IAPPackConfigUtility::GiftMap IAPPackConfigUtility::ParseGiftsFromString(std::string_view config, bool addMissingGift) {
    std::vector<std::pair<std::string_view, int>> recorded = Matches(config);
    if (addMissingGift) {
        for (std::string_view key : GiftKeys::KEYS) {
            // A key written with amount 0 counts as present and keeps its place in the order.
            if (std::none_of(recorded.begin(), recorded.end(), [&](const auto& entry) { return entry.first == key; })) {
                recorded.emplace_back(key, 0);
            }
        }
    }
    GiftMap gifts;
    for (const auto& [key, amount] : recorded) {
        std::shared_ptr<IGift> gift = KeyToGift(key, amount);
        // `typeid` on the object gives its concrete class, which is the map key. This relies on
        // `KeyToGift` returning a gift for each key in the table.
        const IGift& made = *gift;
        gifts[typeid(made)] = std::move(gift);
    }
    return gifts;
}

IAPPackConfigUtility::GiftMap IAPPackConfigUtility::ParseGiftsFromString(const char* config, bool addMissingGift) {
    // A `string_view` must not be built from a null pointer, hence the replacement.
    return ParseGiftsFromString(std::string_view(config ? config : ""), addMissingGift);
}

std::vector<std::shared_ptr<IGift>> IAPPackConfigUtility::ParseGiftsListFromString(std::string_view config) {
    std::vector<std::shared_ptr<IGift>> gifts;
    for (const auto& [key, amount] : Matches(config)) {
        gifts.push_back(KeyToGift(key, amount));
    }
    return gifts;
}

std::vector<std::shared_ptr<IGift>> IAPPackConfigUtility::ParseGiftsListFromString(const char* config) {
    return ParseGiftsListFromString(std::string_view(config ? config : ""));
}

}  // namespace Tavimo::RemoteConfig

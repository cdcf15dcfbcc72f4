/*
 * Splits a config text at its commas, matches each item against the shape of digits and key, and
 * has `GiftKeys` build the gift. The two list parsers share the splitting and matching and differ
 * in what they store for a bad item. Both keep one entry per item, so a position in the result is
 * the position in the text.
 */
#include "rewards/gifts/GiftConfigUtility.h"

#include "rewards/gifts/CoinGift.h"
#include "rewards/gifts/GiftKeys.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace Tavimo::Runtime::Event {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

struct Item {
    std::optional<int> count;  // empty when the digits do not fit an int
    std::string key;
};

/// The whole item as a run of digits and the run of non-digits after it; nothing before, between or after them.
std::optional<Item> Match(std::string_view item) {
    size_t end = 0;
    while (end < item.size() && IsDigit(item[end])) {
        ++end;
    }
    // No leading digit ("coin", or an empty item) or nothing after the digits ("20") is no match.
    if (end == 0 || end == item.size()) {
        return std::nullopt;
    }
    const std::string_view key = item.substr(end);
    if (std::any_of(key.begin(), key.end(), IsDigit)) {
        return std::nullopt;
    }
    Item found;
    int count = 0;
    const auto [stop, error] = std::from_chars(item.data(), item.data() + end, count);
    // A count such as 99999999999 makes `from_chars` report an error; the item still matches, but
    // with an empty count, which both callers treat as bad.
    if (error == std::errc() && stop == item.data() + end) {
        found.count = count;
    }
    found.key = std::string(key);
    // `tolower` is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast to unsigned char.
    for (char& c : found.key) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return found;
}

template <class Each>
void ForEachItem(std::string_view config, Each each) {
    size_t start = 0;
    while (true) {
        const size_t comma = config.find(',', start);
        // In "2000coin,1hammer" the comma is at 8, so the second item starts at 9 and runs to the
        // end. An empty config still makes one call, with an empty item.
        each(config.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) {
            return;
        }
        start = comma + 1;
    }
}

}  // namespace

std::shared_ptr<IGift> GiftConfigUtility::KeyToGift(std::string_view key, int value) {
    return Reward::GiftKeys::Make(key, value);
}

std::shared_ptr<IGift> GiftConfigUtility::StringToGift(std::string_view giftString) {
    const std::optional<Item> item = Match(giftString);
    if (!item || !item->count) {
        return nullptr;
    }
    return KeyToGift(item->key, *item->count);
}

std::vector<std::shared_ptr<IGift>> GiftConfigUtility::ParseGiftsListFromString(std::string_view config) {
    std::vector<std::shared_ptr<IGift>> gifts;
    ForEachItem(config, [&gifts](std::string_view item) { gifts.push_back(StringToGift(item)); });
    return gifts;
}

std::vector<std::pair<std::shared_ptr<IGift>, int>>
GiftConfigUtility::ParseGiftsWithValueListFromString(std::string_view config) {
    std::vector<std::pair<std::shared_ptr<IGift>, int>> pairs;
    ForEachItem(config, [&pairs](std::string_view text) {
        const std::optional<Item> item = Match(text);
        if (!item || !item->count) {
            // A zero coin gift stands in here, so a null pointer in the pairs comes only from an
            // unknown key.
            pairs.emplace_back(std::make_shared<CoinGift>(0), 0);
        } else {
            pairs.emplace_back(KeyToGift(item->key, *item->count), *item->count);
        }
    });
    return pairs;
}

}  // namespace Tavimo::Runtime::Event

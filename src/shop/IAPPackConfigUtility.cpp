#include "shop/IAPPackConfigUtility.h"

#include "rewards/gifts/GiftKeys.h"

#include <charconv>
#include <string>
#include <utility>

namespace Tavimo::RemoteConfig {
namespace {

using Tavimo::Runtime::Reward::GiftKeys;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// (key, amount) of the first match of each key, in the order they first appear.
std::vector<std::pair<std::string_view, int>> Matches(std::string_view config) {
    std::vector<std::pair<std::string_view, int>> found;
    size_t at = 0;
    while (at < config.size()) {
        if (!IsDigit(config[at])) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < config.size() && IsDigit(config[end])) {
            ++end;
        }
        // A match is the whole run of digits with a key right after it; the keys are tried in table order.
        std::string_view key;
        for (std::string_view candidate : GiftKeys::KEYS) {
            if (config.substr(end, candidate.size()) == candidate) {
                key = candidate;
                break;
            }
        }
        if (key.empty()) {
            at = end;
            continue;
        }
        int amount = 0;
        const auto [stop, error] = std::from_chars(config.data() + at, config.data() + end, amount);
        const bool seen =
            std::any_of(found.begin(), found.end(), [&](const auto& entry) { return entry.first == key; });
        if (error == std::errc() && stop == config.data() + end && !seen) {
            found.emplace_back(key, amount);
        }
        at = end + key.size();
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
            if (std::none_of(recorded.begin(), recorded.end(), [&](const auto& entry) { return entry.first == key; })) {
                recorded.emplace_back(key, 0);
            }
        }
    }
    GiftMap gifts;
    for (const auto& [key, amount] : recorded) {
        std::shared_ptr<IGift> gift = KeyToGift(key, amount);
        const IGift& made = *gift;
        gifts[typeid(made)] = std::move(gift);
    }
    return gifts;
}

IAPPackConfigUtility::GiftMap IAPPackConfigUtility::ParseGiftsFromString(const char* config, bool addMissingGift) {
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

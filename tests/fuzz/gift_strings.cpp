// Gift strings from the remote configuration and the server: event rewards read item by item, shop packs loosely.

#include "Fuzz.h"
#include "rewards/gifts/GiftConfigUtility.h"
#include "rewards/gifts/GiftKeys.h"
#include "rewards/gifts/HeartGifts.h"
#include "rewards/gifts/RewardCombiner.h"
#include "shop/IAPPackConfigUtility.h"

#include <algorithm>
#include <string>

using Tavimo::RemoteConfig::IAPPackConfigUtility;
using Tavimo::Runtime::Event::GiftConfigUtility;
using Tavimo::Runtime::Reward::GiftKeys;

namespace {

/// What a reward screen does with parsed gifts: merges those of a kind and writes each as text.
void Show(const std::vector<std::shared_ptr<IGift>>& gifts) {
    for (const auto& gift : Tavimo::Runtime::Reward::RewardCombiner::Combine(gifts)) {
        (void)gift->ToText();
        if (const auto* time = dynamic_cast<const Tavimo::Runtime::Reward::InfHeartGift*>(gift.get())) {
            (void)time->ToTimeText("h", "m");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Start();
    const std::string_view text = Fuzz::Text(data, size);
    const size_t items = static_cast<size_t>(std::count(text.begin(), text.end(), ',')) + 1;

    const auto gifts = GiftConfigUtility::ParseGiftsListFromString(text);
    Fuzz::Require(gifts.size() == items, "one entry per comma-separated item");
    const auto pairs = GiftConfigUtility::ParseGiftsWithValueListFromString(text);
    Fuzz::Require(pairs.size() == items, "one pair per comma-separated item");
    std::vector<std::shared_ptr<IGift>> parsed;
    for (size_t i = 0; i < items; ++i) {
        Fuzz::Require(!gifts[i] || pairs[i].first, "a gift that parses alone also parses in a pair");
        Fuzz::Require(pairs[i].second >= 0, "a count is never negative");
        if (gifts[i]) {
            parsed.push_back(gifts[i]);
        }
    }
    Show(parsed);

    const auto all = IAPPackConfigUtility::ParseGiftsFromString(text, true);
    Fuzz::Require(all.size() == GiftKeys::KEYS.size(), "every kind once with addMissingGift");
    const auto found = IAPPackConfigUtility::ParseGiftsFromString(text, false);
    const auto list = IAPPackConfigUtility::ParseGiftsListFromString(text);
    Fuzz::Require(found.size() == list.size(), "the map and the list hold the same gifts");
    for (const auto& gift : list) {
        Fuzz::Require(gift != nullptr, "a pack gift is never null");
    }
    Show(list);
    // The C string form stops at the first NUL, as a text from the configuration would.
    const std::string terminated(text);
    const auto prefix = IAPPackConfigUtility::ParseGiftsListFromString(terminated.c_str());
    Fuzz::Require(prefix.size() <= GiftKeys::KEYS.size(), "at most one gift per kind");
    return 0;
}

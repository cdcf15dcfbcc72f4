/*
 * Makes a new gift of the kind a key names, comparing the key with one literal after another. The
 * value reaches the constructor unchecked, zero and negative ones included.
 */
#include "rewards/gifts/GiftKeys.h"

#include "rewards/gifts/CoinGift.h"
#include "rewards/gifts/HeartGifts.h"
#include "rewards/gifts/PowerUpGift.h"

namespace Tavimo::Runtime::Reward {

std::shared_ptr<IGift> GiftKeys::Make(std::string_view key, int value) {
    // These branches do not read `KEYS`: a key added only to that table still yields null here.
    if (key == "coin") {
        return std::make_shared<CoinGift>(value);
    }
    if (key == "hammer") {
        return std::make_shared<HammerGift>(value);
    }
    if (key == "swap") {
        return std::make_shared<SwapGift>(value);
    }
    if (key == "refresh") {
        return std::make_shared<RefreshGift>(value);
    }
    if (key == "undo") {
        return std::make_shared<UndoGift>(value);
    }
    if (key == "heart") {
        return std::make_shared<AddHeartGift>(value);
    }
    // The value is minutes for this kind, so 30 means half an hour.
    if (key == "inf") {
        return std::make_shared<InfHeartGift>(value);
    }
    return nullptr;
}

}  // namespace Tavimo::Runtime::Reward

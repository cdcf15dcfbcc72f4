/*
 * Keeps the bank's state in one player record and sells its contents. The setters read the whole
 * record, change one field and write it back. OnPurchase gives the store a callback to OnReceived,
 * which pays the gift, closes the record and only then tells listeners.
 */
#include "rewards/piggybank/PiggyBankData.h"

#include "engine/signals/Signals.h"
#include "net/data/Database.h"
#include "rewards/daily/DayNumber.h"
#include "shop/iap/IAPManager.h"
#include "shop/iap/IBuyPackSignal.h"
#include "shop/iap/PackRewards.h"

#include <algorithm>

namespace {

using Tavimo::Runtime::Database;
using Tavimo::Runtime::Reward::DayNumber;

}  // namespace

PlayerPiggyBankData PiggyBankData::Record() {
    return Database::PlayerPiggyBankData();
}

void PiggyBankData::SetStoredCoin(int coins) {
    PlayerPiggyBankData data = Record();
    data.storedCoin = coins;
    Database::SetPlayerPiggyBankData(data);
}

void PiggyBankData::SetIsBuy(bool bought) {
    PlayerPiggyBankData data = Record();
    data.isBuy = bought;
    Database::SetPlayerPiggyBankData(data);
}

bool PiggyBankData::IsReset() {
    const int64_t lastTime = Record().lastTime;
    // Day 0 means never bought and must be ruled out before the subtraction. Bought on day 100,
    // the bank is still closed on day 114 and reset from day 115.
    return lastTime != 0 && DayNumber::Today() - lastTime >= DISABLE_DAYS;
}

Platform::DateTime PiggyBankData::ReopenTime() {
    return DayNumber::StartOf(Record().lastTime + DISABLE_DAYS);
}

std::string PiggyBankData::ProgressText(int coins) {
    return std::to_string(std::min(coins, MAX_COIN)) + "/" + std::to_string(MAX_COIN);
}

void PiggyBank::OnPurchase() {
    // The callback shares ownership of this object, so it stays alive until the store answers.
    std::shared_ptr<IPurchasable> self = Keep();
    IAPManager::Instance().BuyProductID(
        PRODUCT_ID, [self](const std::string& product) { self->OnReceived(product); }, where);
}

void PiggyBank::OnReceived(const std::string& product) {
    if (product != PRODUCT_ID) {
        return;
    }
    const Tavimo::Runtime::PackRewards::Gifts gifts{coinGift};
    Tavimo::Runtime::PackRewards::Claim(gifts, where.find("ingame") != std::string::npos ? "PurchaseInGame"
                                                                                         : "PurchaseInShop");
    // Replaces the whole record before the broadcast, so a listener that reads it finds the bank
    // empty and bought.
    Database::SetPlayerPiggyBankData({.storedCoin = 0, .lastTime = DayNumber::Today(), .isBuy = true});
    Engine::Signals::Broadcast(Tavimo::Runtime::IBuyPackSignal{});
    Tavimo::Runtime::PackRewards::Show(gifts);
}

/*
 * Reads and changes the coin balance directly in the player record, keeping no copy of its own.
 */
#include "net/data/Database.h"
#include "rewards/coins/ICoinManager.h"
#include "rewards/gifts/ResourceLog.h"

#include <algorithm>
#include <cstdint>
#include <limits>

using Tavimo::Runtime::Database;

int CoinManager::CurrentCoin() const {
    return Database::Coin();
}

void CoinManager::SetCurrentCoin(int value) {
    Database::SetCoin(value);
}

bool CoinManager::CheckAndSpendCoin(int value, const std::string& where) {
    const int coins = Database::Coin();
    // An exact balance is enough: with 100 coins a price of 100 leaves 0, while 101 returns false
    // before anything is stored or logged.
    if (coins < value) {
        return false;
    }
    Database::SetCoin(coins - value);
    Tavimo::Runtime::Reward::LogResource(Veltra::VeltraAnalytics::Scripts::Enum::FlowType::Sink, where, "coin", value);
    return true;
}

void CoinManager::AddCoin(int value) {
    // A balance at the top stays there: wrapping would turn the richest player into a debtor.
    const int64_t sum = int64_t{value} + Database::Coin();
    // Adding 10 to 2147483640 gives 2147483650 in 64 bits, which is stored as 2147483647.
    Database::SetCoin(
        static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

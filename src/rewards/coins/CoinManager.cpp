#include "net/data/Database.h"
#include "rewards/coins/ICoinManager.h"
#include "rewards/gifts/ResourceLog.h"

using Tavimo::Runtime::Database;

int CoinManager::CurrentCoin() const {
    return Database::Coin();
}

void CoinManager::SetCurrentCoin(int value) {
    Database::SetCoin(value);
}

bool CoinManager::CheckAndSpendCoin(int value, const std::string& where) {
    const int coins = Database::Coin();
    if (coins < value) {
        return false;
    }
    Database::SetCoin(coins - value);
    Tavimo::Runtime::Reward::LogResource(Veltra::VeltraAnalytics::Scripts::Enum::FlowType::Sink, where, "coin", value);
    return true;
}

void CoinManager::AddCoin(int value) {
    Database::SetCoin(value + Database::Coin());
}

#pragma once

#include "net/userdata/DailyData.h"
#include "platform/Time.h"
#include "rewards/gifts/CoinGift.h"
#include "shop/iap/IPurchasable.h"

#include <cstdint>
#include <memory>
#include <string>

/// The piggy bank's rules: every level won adds 150 coins to it until it is bought; from 6000 it is full and can be
/// bought in the store, always for 6000 coins; a purchase empties and closes it for 15 days, after which it opens
/// again empty.
class PiggyBankData {
public:
    static constexpr int MAX_COIN = 6000;
    static constexpr int COIN_REWARD = 150;
    static constexpr int DISABLE_DAYS = 15;

    static PlayerPiggyBankData Record();
    static int StoredCoin() { return Record().storedCoin; }
    /// Stores the amount and saves the player record.
    static void SetStoredCoin(int coins);
    static bool IsBuy() { return Record().isBuy; }
    static void SetIsBuy(bool bought);
    /// Holds 6000 or more.
    static bool IsFill() { return StoredCoin() >= MAX_COIN; }
    /// Bought at least 15 UTC days ago; never true for a bank that was never bought.
    static bool IsReset();
    /// When a bank bought on its stored day opens again: 00:00 UTC fifteen days on.
    static Platform::DateTime ReopenTime();
    /// "{0}/{1}" with the amount, at most 6000, and 6000.
    static std::string ProgressText(int coins);
};

/// The piggy bank as the store sells it: 6000 coins for "c_piggy_bank_5", offered while not bought.
class PiggyBank : public Tavimo::Runtime::IPurchasable {
public:
    static constexpr const char* PRODUCT_ID = "c_piggy_bank_5";

    void OnPurchase() override;
    /// Grants the 6000 coins, empties and closes the bank and tells every pack view; ignores other products.
    void OnReceived(const std::string& product) override;
    bool Available() const override { return !PiggyBankData::IsBuy(); }

    std::shared_ptr<CoinGift> coinGift = std::make_shared<CoinGift>(PiggyBankData::MAX_COIN);
    /// The place of purchase; one containing "ingame" counts as bought in a level.
    std::string where;

    DESCRIBE(PiggyBank, (Tavimo::Runtime::IPurchasable), (coinGift, where))
};

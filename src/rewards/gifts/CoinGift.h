#pragma once

#include "rewards/gifts/AmountGift.h"

#include <memory>

/// Coins. Claiming adds them to the balance without moving any counter: the coin fly effect does that.
class CoinGift : public Tavimo::Runtime::Reward::AmountGift {
public:
    using AmountGift::AmountGift;

    int CoinValue() const { return amount; }
    void SetCoinValue(int value) { amount = value; }

    std::string Currency() const override { return "coin"; }

    /// The sum with another coin gift, or a copy of this one for any other kind.
    std::shared_ptr<IGift> Add(const IGift& other) const;
    static constexpr const char* DefaultTypeLog = "CoinGift";

protected:
    void Apply() override;

    DESCRIBE(CoinGift, (Tavimo::Runtime::Reward::AmountGift), ())
};

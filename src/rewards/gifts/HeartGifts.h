#pragma once

#include "rewards/gifts/AmountGift.h"

#include <string>

namespace Tavimo::Runtime::Reward {

/// Lives, added at once up to the maximum. A full bar takes none, but the claim is still logged in full.
class AddHeartGift : public AmountGift {
public:
    using AmountGift::AmountGift;

    int HeartAmount() const { return amount; }
    void SetHeartAmount(int value) { amount = value; }

    std::string Currency() const override { return "heart"; }

protected:
    void Apply() override;

    DESCRIBE(AddHeartGift, (AmountGift), ())
};

/// Minutes of infinite lives, added to the running window or opening a new one.
class InfHeartGift : public AmountGift {
public:
    using AmountGift::AmountGift;

    int InfTimeMinutes() const { return amount; }
    void SetInfTimeMinutes(int value) { amount = value; }

    std::string Currency() const override { return "inf_heart"; }
    /// "1h30m" from the suffixes "h" and "m".
    std::string ToTimeText(const std::string& hourSuffix, const std::string& minutesSuffix) const;

protected:
    void Apply() override;

    DESCRIBE(InfHeartGift, (AmountGift), ())
};

}  // namespace Tavimo::Runtime::Reward

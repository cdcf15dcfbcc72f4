#pragma once

#include "rewards/gifts/IGift.h"

#include <string>
#include <string_view>

namespace Tavimo::Runtime::Reward {

/// The shape every gift kind shares: one whole amount (1 unless given), shown with thousands separators, and a claim
/// that applies it, then writes one Source record with the kind's analytics item and the amount. A failing log
/// leaves the claim standing.
class AmountGift : public IGift, public IValue<int> {
public:
    AmountGift() = default;
    explicit AmountGift(int amount) : amount(amount) {}

    int Value() const override { return amount; }
    void SetValue(int value) override { amount = value; }

    void ClaimGift(const std::string& claimWhere) override;
    std::string ToText() const override;
    /// "N0", "D2" and the plain number ("").
    std::string ToText(std::string_view format) const;

    /// The analytics item: "coin", "heart", "inf_heart", "hammer"...
    virtual std::string Currency() const = 0;

protected:
    /// Puts the amount into the player's data.
    virtual void Apply() = 0;
    /// Runs between the data change and the log.
    virtual void AfterApply() {}

    int amount = 1;

    DESCRIBE(AmountGift, (IGift), (amount))
};

}  // namespace Tavimo::Runtime::Reward

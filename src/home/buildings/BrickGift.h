#pragma once

#include "rewards/gifts/AmountGift.h"

#include <memory>

/// Bricks to build cities with. They have no combiner: each brick gift is shown as it is.
class BrickGift : public Tavimo::Runtime::Reward::AmountGift {
public:
    using AmountGift::AmountGift;

    int BrickValue() const { return amount; }
    void SetBrickValue(int value) { amount = value; }

    std::string Currency() const override { return "brick"; }

    /// The sum with another brick gift, or a copy of this one for any other kind.
    std::shared_ptr<IGift> Add(const IGift& other) const;
    static constexpr const char* DefaultTypeLog = "BrickGift";

protected:
    void Apply() override;

    DESCRIBE(BrickGift, (Tavimo::Runtime::Reward::AmountGift), ())
};

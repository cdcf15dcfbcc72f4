#pragma once

#include "board/level/BoardSignals.h"
#include "rewards/gifts/AmountGift.h"

#include <string>

namespace Tavimo::Runtime::Reward {

/// Broadcast after a booster gift is claimed: the board's own signal, on which the booster buttons redraw.
using Runtime::PowerUpSignal;

/// A number of one booster. Claiming adds to the stored count and broadcasts a `PowerUpSignal`.
class PowerUpGift : public AmountGift {
public:
    using AmountGift::AmountGift;

    int PowerUpAmount() const { return amount; }
    void SetPowerUpAmount(int value) { amount = value; }

    /// Adds the amount to the stored count, and does nothing else.
    virtual void ClaimGift() = 0;
    using AmountGift::ClaimGift;

protected:
    void Apply() final { ClaimGift(); }
    void AfterApply() final;

    DESCRIBE(PowerUpGift, (AmountGift), ())
};

class HammerGift : public PowerUpGift {
public:
    using PowerUpGift::ClaimGift;
    using PowerUpGift::PowerUpGift;
    std::string Currency() const override { return "hammer"; }
    void ClaimGift() override;

    DESCRIBE(HammerGift, (PowerUpGift), ())
};

class SwapGift : public PowerUpGift {
public:
    using PowerUpGift::ClaimGift;
    using PowerUpGift::PowerUpGift;
    std::string Currency() const override { return "swap"; }
    void ClaimGift() override;

    DESCRIBE(SwapGift, (PowerUpGift), ())
};

class RefreshGift : public PowerUpGift {
public:
    using PowerUpGift::ClaimGift;
    using PowerUpGift::PowerUpGift;
    std::string Currency() const override { return "refresh"; }
    void ClaimGift() override;

    DESCRIBE(RefreshGift, (PowerUpGift), ())
};

class UndoGift : public PowerUpGift {
public:
    using PowerUpGift::ClaimGift;
    using PowerUpGift::PowerUpGift;
    std::string Currency() const override { return "undo"; }
    void ClaimGift() override;

    DESCRIBE(UndoGift, (PowerUpGift), ())
};

}  // namespace Tavimo::Runtime::Reward

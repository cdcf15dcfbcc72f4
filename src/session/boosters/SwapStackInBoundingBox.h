#pragma once

#include "engine/records/Json.h"
#include "session/boosters/PowerUpBase.h"

namespace Tavimo::Runtime {

/// Base of the boosters that act at a single tap: no target, no camera tilt, no panel. Each stays the booster in
/// use for a moment after its tap, so that no other starts while the board changes.
class SingleTapPowerUp : public PowerUpBase {
public:
    static constexpr float HOLD_SECONDS = 0.6f;

protected:
    void OnClick() override;
    /// Whether the tap rule may even look at the count.
    virtual bool CanUse() const { return true; }
    /// Counts the use: one fewer, the count redrawn, the booster free again after `HOLD_SECONDS` of unscaled time,
    /// and the use recorded.
    void Spend();

    DESCRIBE(SingleTapPowerUp, (PowerUpBase), ())
};

/// The refresh: throws the offered stacks away and fills every spawn box anew. From player level 8.
class SwapStackInBoundingBox : public SingleTapPowerUp {
public:
    static bool IsUnlock();

    bool Available() const override { return IsUnlock(); }
    int LevelUnlock() const override { return PowerUpConstant::SWAPINBOUND_LEVEL_UNLOCK; }
    std::string ItemName() const override { return "refresh"; }
    int Value() const override;
    void SetValue(int value) override;
    int Price() const override;
    void CompleteSwap() { Spend(); }

protected:
    void OnClickWhenActive() override;

    DESCRIBE(SwapStackInBoundingBox, (SingleTapPowerUp), ())
};

/// The undo: takes the last placement back by rebuilding the level from the board session's snapshot. From player
/// level 10; grey while there is nothing to take back.
class UndoMove : public SingleTapPowerUp {
public:
    static bool IsUnlock();

    bool Available() const override { return IsUnlock(); }
    int LevelUnlock() const override { return PowerUpConstant::UNDOMOVE_LEVEL_UNLOCK; }
    std::string ItemName() const override { return "undo"; }
    int Value() const override;
    void SetValue(int value) override;
    int Price() const override;
    void Refresh() override;
    void OnUndoMoveCompleted() { Spend(); }

protected:
    bool CanUse() const override;
    void OnClickWhenActive() override;

    DESCRIBE(UndoMove, (SingleTapPowerUp), ())
};

}  // namespace Tavimo::Runtime

#pragma once

#include "board/level/Level.h"
#include "board/tiles/TileEntity.h"
#include "board/view/RequirementVisuals.h"
#include "tiles/common/PayoutTileEntity.h"
#include "tiles/common/TileGoal.h"

namespace Tavimo::Runtime {

/// A pond: struck by neighbouring clears, it pays coins with the chance `coinRate`, else an axe for the axe goal.
class PondTile : public Tile {
public:
    float coinRate = 0;

    std::string Problem() const override;

    DESCRIBE(PondTile, (Tile), (coinRate))
};

class AxeCountRequirement : public CountRequirement {
    DESCRIBE(AxeCountRequirement, (CountRequirement), ())
};

class AxeSignal : public CountSignalBase {
public:
    using CountSignalBase::CountSignalBase;
};

struct AxeGoalNames {
    static constexpr const char* listener = "AxeCountRequirementListener";
    static constexpr const char* folder = "Axe";
    static constexpr const char* view = "Axe";
    static constexpr const char* log = "Axe signal : {}";
};
using AxeCountRequirementListener = TileGoalListener<AxeCountRequirement, AxeSignal, AxeGoalNames>;

/// The axe counter: the axe itself pops out of the pond and flies in.
class AxeTargetRequirementVisual : public MonoTargetRequirementVisual<AxeCountRequirement, AxeSignal> {
public:
    using Base = MonoTargetRequirementVisual<AxeCountRequirement, AxeSignal>;
    Engine::Tween DoMoveToTargetEffect(const AxeSignal& signal) override;

private:
    std::string gemPrefab;
    float delayDestroy = 1.0f;

    DESCRIBE(AxeTargetRequirementVisual, (Base), (gemPrefab, delayDestroy))
};

class PondTileEntity : public PayoutTileEntity {
public:
    std::string TutorialKey() const override { return "TUT_POND_TILE"; }

protected:
    void SendGoalSignal() override;
    std::string CoinReason() const override { return "InGame_PondTile"; }

    DESCRIBE(PondTileEntity, (PayoutTileEntity), ())
};

void RegisterPondTile();

}  // namespace Tavimo::Runtime

#pragma once

#include "board/level/Level.h"
#include "board/tiles/TileEntity.h"
#include "board/view/RequirementVisuals.h"
#include "tiles/common/PayoutTileEntity.h"
#include "tiles/common/TileGoal.h"

namespace Tavimo::Runtime {

/// A portal: struck by neighbouring clears, it pays coins with the chance `coinRate`, else a gem for the gem goal.
class PortalTile : public Tile {
public:
    float coinRate = 0;

    std::string Problem() const override;

    DESCRIBE(PortalTile, (Tile), (coinRate))
};

class GemCountRequirement : public CountRequirement {
    DESCRIBE(GemCountRequirement, (CountRequirement), ())
};

class GemSignal : public CountSignalBase {
public:
    using CountSignalBase::CountSignalBase;
};

struct GemGoalNames {
    static constexpr const char* listener = "GemCountRequirementListener";
    static constexpr const char* folder = "Gem";
    static constexpr const char* view = "Gem";
    static constexpr const char* log = "Gem signal : {}";
};
using GemCountRequirementListener = TileGoalListener<GemCountRequirement, GemSignal, GemGoalNames>;

/// The gem counter: the gem itself pops out of the portal and flies in.
class GemTargetRequirementVisual : public MonoTargetRequirementVisual<GemCountRequirement, GemSignal> {
public:
    using Base = MonoTargetRequirementVisual<GemCountRequirement, GemSignal>;
    Engine::Tween DoMoveToTargetEffect(const GemSignal& signal) override;

private:
    std::string gemPrefab;
    float delayDestroy = 1.0f;

    DESCRIBE(GemTargetRequirementVisual, (Base), (gemPrefab, delayDestroy))
};

class PortalTileEntity : public PayoutTileEntity {
public:
    std::string TutorialKey() const override { return "TUT_PORTAL_TILE"; }

protected:
    void SendGoalSignal() override;
    std::string CoinReason() const override { return "InGame_PortalTile"; }

    DESCRIBE(PortalTileEntity, (PayoutTileEntity), ())
};

void RegisterPortalTile();

}  // namespace Tavimo::Runtime

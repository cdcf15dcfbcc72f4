#pragma once

#include "board/level/Level.h"
#include "board/tiles/TileEntity.h"
#include "board/view/RequirementVisuals.h"
#include "tiles/common/PayoutTileEntity.h"
#include "tiles/common/TileGoal.h"

namespace Tavimo::Runtime {

/// A portal: struck by neighbouring clears, it pays coins with the chance `coinRate`, else a gem for the gem goal.
class PortalTile : public PayoutTile {
    DESCRIBE(PortalTile, (PayoutTile), ())
};

class GemCountRequirement : public CountRequirement {
    DESCRIBE(GemCountRequirement, (CountRequirement), ())
};

using GemSignal = TileGoalSignal<GemCountRequirement>;

inline constexpr TileGoalNames GEM_GOAL_NAMES{
    .view = "Gem", .sprite = "tile-gem", .trail = 0xA566F0, .log = "Gem signal : {}"};
/// The gem itself pops out of the portal and flies to the counter.
inline constexpr char FLYING_GEM[] = "Flying Gem";
using GemCountRequirementListener =
    TileGoalListener<GemCountRequirement, GemSignal, GEM_GOAL_NAMES, FlyToken<GemSignal, FLYING_GEM>>;

inline constexpr PayoutNames PORTAL_PAYOUT_NAMES{.tutorialKey = "TUT_PORTAL_TILE", .coinReason = "InGame_PortalTile"};
using PortalTileEntity = PayoutTileEntityOf<GemSignal, PORTAL_PAYOUT_NAMES>;

void RegisterPortalTile();

}  // namespace Tavimo::Runtime

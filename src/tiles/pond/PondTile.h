#pragma once

#include "board/level/Level.h"
#include "board/tiles/TileEntity.h"
#include "board/view/RequirementVisuals.h"
#include "tiles/common/PayoutTileEntity.h"
#include "tiles/common/TileGoal.h"

namespace Tavimo::Runtime {

/// A pond: struck by neighbouring clears, it pays coins with the chance `coinRate`, else an axe for the axe goal.
class PondTile : public PayoutTile {
    DESCRIBE(PondTile, (PayoutTile), ())
};

class AxeCountRequirement : public CountRequirement {
    DESCRIBE(AxeCountRequirement, (CountRequirement), ())
};

using AxeSignal = TileGoalSignal<AxeCountRequirement>;

inline constexpr TileGoalNames AXE_GOAL_NAMES{
    .view = "Axe", .sprite = "tile-axe", .trail = 0xD5DCEB, .log = "Axe signal : {}"};
/// The axe itself pops out of the pond and flies to the counter.
inline constexpr char FLYING_AXE[] = "Flying Axe";
using AxeCountRequirementListener =
    TileGoalListener<AxeCountRequirement, AxeSignal, AXE_GOAL_NAMES, FlyToken<AxeSignal, FLYING_AXE>>;

inline constexpr PayoutNames POND_PAYOUT_NAMES{.tutorialKey = "TUT_POND_TILE", .coinReason = "InGame_PondTile"};
using PondTileEntity = PayoutTileEntityOf<AxeSignal, POND_PAYOUT_NAMES>;

void RegisterPondTile();

}  // namespace Tavimo::Runtime

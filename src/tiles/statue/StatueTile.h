/*
 * Declares a statue whose health is stored as the layers of its figure base class, which also
 * receives the signal for the statue goal. The level record holds the health at the start and the
 * saved record the health left, so a resumed game need not begin with a whole statue.
 */
#pragma once

#include "board/level/Level.h"
#include "board/view/RequirementVisuals.h"
#include "tiles/common/FigureTileEntity.h"
#include "tiles/common/TileGoal.h"

namespace Tavimo::Runtime {

/// A statue of `statueHealth` points; the statue goal counts fallen statues.
class StatueTile : public Tile {
public:
    // Bounds the level's value in Problem; setting the entity's layers does not consult it.
    static constexpr int MAX_HEALTH = 10;

    class Saved : public Tile::Saved {
    public:
        // Remaining health, despite sharing its name with the level's field: a statue of 4 struck
        // once for one point is saved as 3.
        int statueHealth = 0;
        DESCRIBE(Saved, (Tile::Saved), (statueHealth))
    };

    int statueHealth = 0;

    std::string Problem() const override;

    DESCRIBE(StatueTile, (Tile), (statueHealth))
};

class StatueCountRequirement : public CountRequirement {
    DESCRIBE(StatueCountRequirement, (CountRequirement), ())
};

using StatueSignal = TileGoalSignal<StatueCountRequirement>;

inline constexpr TileGoalNames STATUE_GOAL_NAMES{.view = "Statue", .sprite = "tile-statue", .trail = 0xE6E0D2};
using StatueCountRequirementListener = TileGoalListener<StatueCountRequirement, StatueSignal, STATUE_GOAL_NAMES>;

class StatueTileEntity : public FigureTileEntity {
public:
    StatueTileEntity() : FigureTileEntity(GoalSignal<StatueSignal>) {}
    std::string TutorialKey() const override { return "TUT_STATUE_TILE"; }
    int StatueHealth() const { return Layers(); }

    DESCRIBE(StatueTileEntity, (FigureTileEntity), ())
};

void RegisterStatueTile();

}  // namespace Tavimo::Runtime

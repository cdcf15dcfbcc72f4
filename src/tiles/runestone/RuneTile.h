/*
 * Declares a stone whose health is stored as the layers of its figure base class. The level record
 * gives the starting health, the saved record the health left, and the entity adds little more
 * than its goal signal and tutorial key.
 */
#pragma once

#include "board/level/Level.h"
#include "board/view/RequirementVisuals.h"
#include "tiles/common/FigureTileEntity.h"
#include "tiles/common/TileGoal.h"

namespace Tavimo::Runtime {

/// A rune stone of `stoneHealth` points; the rune goal counts fallen stones.
class RuneTile : public Tile {
public:
    // Applied by Problem to the level's value; the entity itself does not clamp to it.
    static constexpr int MAX_HEALTH = 10;

    class Saved : public Tile::Saved {
    public:
        // Shares its name with the level's field but holds what is left: a stone of 5 struck down
        // to 2 is saved as 2.
        int stoneHealth = 0;
        DESCRIBE(Saved, (Tile::Saved), (stoneHealth))
    };

    int stoneHealth = 0;

    std::string Problem() const override;

    DESCRIBE(RuneTile, (Tile), (stoneHealth))
};

class RuneCountRequirement : public CountRequirement {
    DESCRIBE(RuneCountRequirement, (CountRequirement), ())
};

using RuneSignal = TileGoalSignal<RuneCountRequirement>;

inline constexpr TileGoalNames RUNE_GOAL_NAMES{.view = "Rune", .sprite = "tile-rune", .trail = 0x35D6E0};
using RuneCountRequirementListener = TileGoalListener<RuneCountRequirement, RuneSignal, RUNE_GOAL_NAMES>;

class RuneTileEntity : public FigureTileEntity {
public:
    RuneTileEntity() : FigureTileEntity(GoalSignal<RuneSignal>) {}
    std::string TutorialKey() const override { return "TUT_RUNE_TILE"; }
    int StoneHealth() const { return Layers(); }

    DESCRIBE(RuneTileEntity, (FigureTileEntity), ())
};

void RegisterRuneTile();

}  // namespace Tavimo::Runtime

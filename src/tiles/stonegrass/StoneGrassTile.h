/*
 * Declares a cover with a single layer, along with its goal and saved state. The level record has
 * no settings, since a tuft is either there or gone, and the entity translates that yes or no into
 * one layer or none for its base class.
 */
#pragma once

#include "board/level/Level.h"
#include "board/view/RequirementVisuals.h"
#include "tiles/common/CoverTileEntity.h"
#include "tiles/common/TileGoal.h"

namespace Tavimo::Runtime {

/// A single tuft of grass growing through stone: one strike clears it.
class StoneGrassTile : public Tile {
public:
    class Saved : public Tile::Saved {
    public:
        // True once the tuft is cleared. The default of false stands for a covered tile.
        bool IsOpen = false;
        DESCRIBE(Saved, (Tile::Saved), (IsOpen))
    };

    DESCRIBE(StoneGrassTile, (Tile), ())
};

class StoneGrassCountRequirement : public CountRequirement {
    DESCRIBE(StoneGrassCountRequirement, (CountRequirement), ())
};

using StoneGrassSignal = TileGoalSignal<StoneGrassCountRequirement>;

inline constexpr TileGoalNames STONE_GRASS_GOAL_NAMES{
    .view = "StoneGrass", .sprite = "tile-stone-grass", .trail = 0x5CD150, .log = "StoneGrassSignal {}"};
using StoneGrassCountRequirementListener =
    TileGoalListener<StoneGrassCountRequirement, StoneGrassSignal, STONE_GRASS_GOAL_NAMES>;

class StoneGrassTileEntity : public CoverTileEntity {
public:
    // The layer is set on construction, so the tile counts as covered even before the binder runs.
    StoneGrassTileEntity() : CoverTileEntity({.goal = GoalSignal<StoneGrassSignal>}) { SetLayers(1); }

    void LateInitialize() override;
    std::string TutorialKey() const override { return "TUT_STONE_GRASS_TILE"; }

    bool IsOpen() const { return !Covered(); }
    // Open maps to 0 layers and covered to 1. It changes the count alone and leaves the model as
    // it is, so a call after LateInitialize would not update the picture.
    void SetIsOpen(bool value) { SetLayers(value ? 0 : 1); }

protected:
    void BreakLayer(int left) override;
    Engine::Vector3 StrikePoint() const override;

private:
    Engine::Ref<Engine::Object> stoneGrassModel;

    DESCRIBE(StoneGrassTileEntity, (CoverTileEntity), (stoneGrassModel))
};

void RegisterStoneGrassTile();

}  // namespace Tavimo::Runtime

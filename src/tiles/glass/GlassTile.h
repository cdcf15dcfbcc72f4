#pragma once

#include "board/level/Level.h"
#include "tiles/common/CoverTileEntity.h"
#include "tiles/common/TileGoal.h"

namespace Tavimo::Runtime {

/// Glass over every piece of a pre-placed stack: `glassCount` strikes free the tile. The model has four shells.
class GlassTile : public Tile {
public:
    class Saved : public Tile::Saved {
    public:
        int GlassCount = 0;
        DESCRIBE(Saved, (Tile::Saved), (GlassCount))
    };
    int glassCount = 0;
    std::string Problem() const override { return LayersProblem("glassCount", glassCount, 4); }
    DESCRIBE(GlassTile, (Tile), (glassCount))
};

class GlassTileCountRequirement : public CountRequirement {
    DESCRIBE(GlassTileCountRequirement, (CountRequirement), ())
};
/// Sent once per tile, when its last glass breaks.
using GlassSignal = TileGoalSignal<GlassTileCountRequirement>;
inline constexpr TileGoalNames GLASS_GOAL_NAMES{.view = "Glass", .sprite = "tile-glass", .trail = 0x9BE7F5};
using GlassCountRequirementListener = TileGoalListener<GlassTileCountRequirement, GlassSignal, GLASS_GOAL_NAMES>;

/// A shell over each piece per layer (`pieceModelPrefab`), every shell of a layer breaking at once.
class GlassTileEntity : public CoverTileEntity, public ITweenDestroy {
public:
    GlassTileEntity() : CoverTileEntity({.goal = GoalSignal<GlassSignal>}) {}
    Engine::Tween GetDestroyTween() override { return StrikeAllThenRemove(); }
    std::string TutorialKey() const override { return "TUT_GLASS_TILE"; }
    DESCRIBE(GlassTileEntity, (CoverTileEntity), ())
};

void RegisterGlassTile();

}  // namespace Tavimo::Runtime

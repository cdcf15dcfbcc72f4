#pragma once

#include "board/level/Level.h"
#include "board/view/RequirementVisuals.h"
#include "tiles/common/CoverTileEntity.h"
#include "tiles/common/TileGoal.h"

namespace Tavimo::Runtime {

/// Glass over every piece of a pre-placed stack: `glassCount` strikes free the tile.
class GlassTile : public Tile {
public:
    /// The most layers the glass model has.
    static constexpr int MAX_GLASS = 4;

    class Saved : public Tile::Saved {
    public:
        int GlassCount = 0;
        DESCRIBE(Saved, (Tile::Saved), (GlassCount))
    };

    int glassCount = 0;

    std::string Problem() const override;

    DESCRIBE(GlassTile, (Tile), (glassCount))
};

class GlassTileCountRequirement : public CountRequirement {
    DESCRIBE(GlassTileCountRequirement, (CountRequirement), ())
};

/// Sent once per tile, when its last glass breaks.
using GlassSignal = TileGoalSignal<GlassTileCountRequirement>;

inline constexpr TileGoalNames GLASS_GOAL_NAMES{.view = "Glass", .sprite = "tile-glass"};
using GlassCountRequirementListener = TileGoalListener<GlassTileCountRequirement, GlassSignal, GLASS_GOAL_NAMES>;
using GlassTargetRequirementVisual = MonoTargetRequirementVisual<GlassTileCountRequirement, GlassSignal>;

/// A `glassModelPrefab` cover over each piece, one shell per layer, every shell of a layer breaking at once.
class GlassTileEntity : public CoverTileEntity, public ITweenDestroy {
public:
    GlassTileEntity() : CoverTileEntity({}) {}

    void LateInitialize() override;
    Engine::Tween GetDestroyTween() override { return StrikeAllThenRemove(); }
    std::string TutorialKey() const override { return "TUT_GLASS_TILE"; }

    int GlassCount() const { return Layers(); }
    /// One model per covered piece, the top piece's first.
    const std::vector<Engine::Ref<CoverModel>>& GlassList() const { return Models(); }

protected:
    void SendGoalSignal() override;

private:
    std::string glassModelPrefab;

    DESCRIBE(GlassTileEntity, (CoverTileEntity), (glassModelPrefab))
};

void RegisterGlassTile();

}  // namespace Tavimo::Runtime

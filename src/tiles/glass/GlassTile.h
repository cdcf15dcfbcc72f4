#pragma once

#include "board/level/Level.h"
#include "board/view/RequirementVisuals.h"
#include "tiles/common/CoverTileEntity.h"
#include "tiles/common/TileGoal.h"

#include <vector>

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

inline constexpr TileGoalNames GLASS_GOAL_NAMES{.view = "Glass"};
using GlassCountRequirementListener = TileGoalListener<GlassTileCountRequirement, GlassSignal, GLASS_GOAL_NAMES>;
using GlassTargetRequirementVisual = MonoTargetRequirementVisual<GlassTileCountRequirement, GlassSignal>;

/// The glass over one piece: one part per layer, the lowest index broken first.
class GlassModel : public Engine::Component {
public:
    void Initialize(int glassCount);
    /// Hides the lowest part still shown and gives its index, or -1 when none is left.
    int Break();

private:
    std::vector<Engine::Ref<Engine::Object>> glassParts;

    DESCRIBE(GlassModel, (), (glassParts))
};

class GlassTileEntity : public CoverTileEntity, public ITweenDestroy {
public:
    GlassTileEntity() : CoverTileEntity({}) {}

    void LateInitialize() override;
    Engine::Tween GetDestroyTween() override { return StrikeAllThenRemove(); }
    std::string TutorialKey() const override { return "TUT_GLASS_TILE"; }

    int GlassCount() const { return Layers(); }
    const std::vector<Engine::Ref<GlassModel>>& GlassList() const { return glassList; }

protected:
    void BreakLayer(int left) override;
    void SendGoalSignal() override;

private:
    std::string glassModelPrefab;
    std::vector<Engine::Ref<GlassModel>> glassList;

    DESCRIBE(GlassTileEntity, (CoverTileEntity), (glassModelPrefab))
};

void RegisterGlassTile();

}  // namespace Tavimo::Runtime

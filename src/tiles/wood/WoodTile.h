#pragma once

#include "board/level/Level.h"
#include "board/view/RequirementVisuals.h"
#include "tiles/common/CoverTileEntity.h"
#include "tiles/common/TileGoal.h"

#include <vector>

namespace Tavimo::Runtime {

/// A pile of `woodCount` planks over the cell; the wood goal counts cleared piles, not planks.
class WoodTile : public Tile {
public:
    static constexpr int MAX_WOOD = 6;

    class Saved : public Tile::Saved {
    public:
        int WoodCount = 0;
        DESCRIBE(Saved, (Tile::Saved), (WoodCount))
    };

    int woodCount = 0;

    std::string Problem() const override;

    DESCRIBE(WoodTile, (Tile), (woodCount))
};

class WoodTileCountRequirement : public CountRequirement {
    DESCRIBE(WoodTileCountRequirement, (CountRequirement), ())
};

using WoodSignal = TileGoalSignal<WoodTileCountRequirement>;

inline constexpr TileGoalNames WOOD_GOAL_NAMES{
    .view = "Wood", .sprite = "tile-wood", .trail = 0xD8A15E, .log = "Wood signal : {}"};
using WoodCountRequirementListener = TileGoalListener<WoodTileCountRequirement, WoodSignal, WOOD_GOAL_NAMES>;

/// One plank: whole until it breaks, then its broken form stays on the tile.
class WoodModel : public Engine::Component {
public:
    void Break();

private:
    Engine::Ref<Engine::Object> woodNormal;
    Engine::Ref<Engine::Object> woodBreak;

    DESCRIBE(WoodModel, (), (woodNormal, woodBreak))
};

/// Planks over the cell. Unlike glass, the pile does not keep the tile out of swaps by itself: the swap booster
/// refuses alive objectives on its own.
class WoodTileEntity : public CoverTileEntity, public ITweenDestroy {
public:
    static constexpr float PLANK_RISE = 0.05f;
    static constexpr float PLANK_TURN = 60;

    WoodTileEntity() : CoverTileEntity({.goal = GoalSignal<WoodSignal>, .locksMerge = false}) {}

    void LateInitialize() override;
    Engine::Tween GetDestroyTween() override { return StrikeAllThenRemove(); }
    std::string TutorialKey() const override { return "TUT_WOOD_TILE"; }

    int WoodCount() const { return Layers(); }
    /// Unbroken planks, bottom first.
    const std::vector<Engine::Ref<WoodModel>>& WoodList() const { return woodList; }

protected:
    void BreakLayer(int left) override;

private:
    std::string prefab;
    std::vector<Engine::Ref<WoodModel>> woodList;

    DESCRIBE(WoodTileEntity, (CoverTileEntity), (prefab))
};

void RegisterWoodTile();

}  // namespace Tavimo::Runtime

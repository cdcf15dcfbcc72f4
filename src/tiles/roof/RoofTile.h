/*
 * Declares the roof tile's level record, its saved state, its goal and its entity. The number of
 * layers lives in the cover base class, and the list of models is a visual copy of it that the
 * entity builds late and shortens as layers break.
 */
#pragma once

#include "board/level/Level.h"
#include "board/view/RequirementVisuals.h"
#include "tiles/common/CoverTileEntity.h"
#include "tiles/common/TileGoal.h"

#include <vector>

namespace Tavimo::Runtime {

/// A pile of `roofCount` roof layers above the stack; every layer counts towards the roof goal.
class RoofTile : public Tile {
public:
    // Upper limit that Problem passes on when it checks roofCount.
    static constexpr int MAX_ROOF = 8;

    class Saved : public Tile::Saved {
    public:
        // Layers of the entity at the time of saving, as opposed to roofCount below, which is the
        // level's starting number.
        int RoofCount = 0;
        DESCRIBE(Saved, (Tile::Saved), (RoofCount))
    };

    int roofCount = 0;

    std::string Problem() const override;

    DESCRIBE(RoofTile, (Tile), (roofCount))
};

class RoofCountRequirement : public CountRequirement {
    DESCRIBE(RoofCountRequirement, (CountRequirement), ())
};

/// Sent for every roof layer that breaks.
using RoofSignal = TileGoalSignal<RoofCountRequirement>;

inline constexpr TileGoalNames ROOF_GOAL_NAMES{
    .view = "Roof", .sprite = "tile-roof", .trail = 0xF5515F, .log = "RoofSignal {}"};
using RoofCountRequirementListener = TileGoalListener<RoofCountRequirement, RoofSignal, ROOF_GOAL_NAMES>;

class RoofTileEntity : public CoverTileEntity {
public:
    // With signalEachLayer set, a roof of three layers adds three to the goal, not one.
    RoofTileEntity() : CoverTileEntity({.goal = GoalSignal<RoofSignal>, .signalEachLayer = true}) {}

    void LateInitialize() override;
    std::string TutorialKey() const override { return "TUT_ROOF_TILE"; }

    // Reads the layers of the base class, not the size of the model list, which is empty when
    // there is no prefab.
    int RoofCount() const { return Layers(); }
    /// Bottom layer first.
    const std::vector<Engine::Ref<Engine::Object>>& RoofModels() const { return roofModelList; }

protected:
    void BreakLayer(int left) override;
    Engine::Vector3 StrikePoint() const override;

private:
    std::string roofModelPrefab;
    // Not described below, since LateInitialize fills it from the prefab and the layer count.
    std::vector<Engine::Ref<Engine::Object>> roofModelList;

    DESCRIBE(RoofTileEntity, (CoverTileEntity), (roofModelPrefab))
};

void RegisterRoofTile();

}  // namespace Tavimo::Runtime

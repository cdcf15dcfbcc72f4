#pragma once

#include "board/level/Level.h"
#include "board/view/RequirementVisuals.h"
#include "engine/audio/Audio.h"
#include "engine/signals/Notice.h"
#include "tiles/common/GrowingTileEntity.h"
#include "tiles/common/TileGoal.h"

namespace Tavimo::Runtime {

/// A patch of soil where a mushroom grows: bare (0), sprout (1), grown (2), ripe and harvested at the end of the
/// move (3 and more).
class MushroomTile : public Tile {
public:
    class Saved : public Tile::Saved {
    public:
        int mushroomState = 0;
        DESCRIBE(Saved, (Tile::Saved), (mushroomState))
    };

    int mushroomState = 0;

    std::string Problem() const override;

    DESCRIBE(MushroomTile, (Tile), (mushroomState))
};

class MushroomCountRequirement : public CountRequirement {
    DESCRIBE(MushroomCountRequirement, (CountRequirement), ())
};

class MushroomModel : public GrowingModel {
public:
    void Initialize(int state) override;
    Engine::Tween GrowUp() override;
    /// The model's height in the soil for a state it is built in.
    static float HeightOf(int state);

private:
    Engine::Ref<Engine::Object> model;
    Engine::Ref<Engine::Component> animator;

    DESCRIBE(MushroomModel, (GrowingModel), (model, animator))
};

/// A harvest; the harvested model flies to the counter with it.
using MushroomSignal = GrownSignal<MushroomModel>;

/// The harvested mushroom flies to the counter as the growing kinds' do, popping a moment after it leaves.
Engine::Tween FlyMushroom(const MushroomSignal& hit, Engine::Vector3 target, const TileGoalNames& names);
inline constexpr TileGoalNames MUSHROOM_GOAL_NAMES{
    .view = "Mushroom", .sprite = "tile-mushroom", .trail = 0xF5515F, .log = "Mushroom signal : {}"};
using MushroomCountRequirementListener =
    TileGoalListener<MushroomCountRequirement, MushroomSignal, MUSHROOM_GOAL_NAMES, FlyMushroom>;

class MushroomTileEntity : public GrowingTileEntity,
                           public IObjective,
                           public IEndTurnAffected,
                           public IRequireTutorial {
public:
    /// Raised when a harvest meets the mushroom goal; patches that grow nothing then dry out.
    static inline Engine::Notice<> OnCompleteRequirement;

    bool Available() const override { return false; }
    bool Swappable() const override { return false; }
    bool ShouldShowCount() const override { return false; }
    void LateInitialize() override;
    bool Alive() const override { return !GoalMet() || Planting(); }
    Engine::Tween Impact(HexColor color) override;
    void OnEndTurn() override {}
    bool ShouldPerform() const override { return harvestPending; }
    Engine::Tween Perform() override;
    std::string TutorialKey() const override { return "TUT_MUSHROOM_TILE"; }

    bool Planting() const { return CurrentMushroomState == 1 || CurrentMushroomState == 2; }
    MushroomModel* Mushroom() const { return mushroom.Get(); }
    bool Dry() const { return dry; }
    int CurrentMushroomState = 0;

private:
    static bool GoalMet();
    void MakeModel() { mushroom = GrowingTileEntity::MakeModel<MushroomModel>(mushroomPrefab, CurrentMushroomState); }
    void DryOut();
    void HandleCompleteRequirement();

    std::string mushroomPrefab;
    Engine::Ref<Engine::World::MeshRenderer> soilMesh;
    std::string soilGoodMat;
    std::string soilDryMat;
    Engine::Ref<MushroomModel> mushroom;
    bool harvestPending = false;
    bool dry = false;
    Engine::Subscription completion;

    DESCRIBE(MushroomTileEntity, (GrowingTileEntity), (mushroomPrefab, soilMesh, soilGoodMat, soilDryMat))
};

void RegisterMushroomTile();

}  // namespace Tavimo::Runtime

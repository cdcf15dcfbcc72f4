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

class MushroomModel;

/// A harvest; the harvested model flies to the counter with it.
class MushroomSignal : public CountSignalBase {
public:
    MushroomSignal(int count, TileEntity* tile, MushroomModel* mushroom)
        : CountSignalBase(count, tile), mushroom(mushroom) {}
    Engine::Ref<MushroomModel> mushroom;
};

struct MushroomGoalNames {
    static constexpr const char* listener = "MushroomCountRequirementListener";
    static constexpr const char* folder = "Mushroom";
    static constexpr const char* view = "Mushroom";
    static constexpr const char* log = "Mushroom signal : {}";
};
using MushroomCountRequirementListener = TileGoalListener<MushroomCountRequirement, MushroomSignal, MushroomGoalNames>;

/// The mushroom counter: the harvested mushroom itself flies in.
class MushroomTargetRequirementVisual : public MonoTargetRequirementVisual<MushroomCountRequirement, MushroomSignal> {
public:
    using Base = MonoTargetRequirementVisual<MushroomCountRequirement, MushroomSignal>;
    static constexpr float POP_AFTER = 0.36f;
    Engine::Tween DoMoveToTargetEffect(const MushroomSignal& signal) override;

private:
    float delayDestroy = 1.0f;
    Engine::Audio popSfx;

    DESCRIBE(MushroomTargetRequirementVisual, (Base), (delayDestroy, popSfx))
};

class MushroomModel : public Engine::Component {
public:
    static constexpr float GROW_SECONDS = 0.5f;

    void Initialize(int state);
    Engine::Tween GrowUp();
    /// The model's height in the soil for a state it is built in.
    static float HeightOf(int state);
    int State() const { return state; }

private:
    Engine::Ref<Engine::Object> model;
    Engine::Ref<Engine::Component> animator;
    int state = 0;

    DESCRIBE(MushroomModel, (), (model, animator))
};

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
    std::shared_ptr<Tile::Saved> ToSaved() const override;
    void Load(const Tile::Saved& saved) override;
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
    void MakeModel();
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

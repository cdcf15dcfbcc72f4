#pragma once

#include "board/level/Level.h"
#include "board/view/RequirementVisuals.h"
#include "engine/routines/Routine.h"
#include "tiles/common/GrowingTileEntity.h"
#include "tiles/common/TileGoal.h"

#include <optional>
#include <vector>

namespace Tavimo::Runtime {

/// Soil with a root creature: seed (0), sprout (1), grown (2: screams at the end of that move), then the empty soil
/// counts moves until it passes `turnToHide` and sinks, leaving a plain tile.
class MoragoraTile : public Tile {
public:
    static constexpr int DEFAULT_TURN_TO_HIDE = 8;

    class Saved : public Tile::Saved {
    public:
        int moragoraState = 0;
        int turnToHide = DEFAULT_TURN_TO_HIDE;
        /// Grown, with its scream still to come: a save taken between the clear and the end of that move keeps the
        /// scream, and with it the goal's count. Absent in stores written before it existed.
        std::optional<bool> screamPending;
        DESCRIBE(Saved, (Tile::Saved), (moragoraState, turnToHide, screamPending))
    };

    int moragoraState = 0;
    int turnToHide = DEFAULT_TURN_TO_HIDE;

    std::string Problem() const override;

    DESCRIBE(MoragoraTile, (Tile), (moragoraState, turnToHide))
};

class MoragoraCountRequirement : public CountRequirement {
    DESCRIBE(MoragoraCountRequirement, (CountRequirement), ())
};

class MoragoraModel : public GrowingModel {
public:
    static constexpr float SHAKE_STRENGTH = 0.08f;

    void Initialize(int state) override;
    Engine::Tween GrowUp() override;
    Engine::Sequence DoScream();
    bool Angry() const { return angryModel && angryModel->ActiveSelf(); }

private:
    void ShowForm();

    Engine::Ref<Engine::Object> wavingModel;
    Engine::Ref<Engine::Object> relaxModel;
    Engine::Ref<Engine::Object> angryModel;
    std::string screamVfx;
    float screamDuration = 1.0f;
    Engine::Audio screamSfx;

    DESCRIBE(MoragoraModel, (GrowingModel), (wavingModel, relaxModel, angryModel, screamVfx, screamDuration, screamSfx))
};

/// A scream has ended; the creature flies to the counter with it.
using MoragoraSignal = GrownSignal<MoragoraModel>;

inline constexpr TileGoalNames MORAGORA_GOAL_NAMES{
    .view = "Moragora", .sprite = "tile-moragora", .trail = 0xF2C98E, .log = "Moragora signal : {}"};
using MoragoraCountRequirementListener =
    TileGoalListener<MoragoraCountRequirement, MoragoraSignal, MORAGORA_GOAL_NAMES, FlyHarvest<MoragoraModel>>;

/// The moragora counter: the creature itself flies in, and is gone when it lands.

/// Grows on neighbouring clears; grown, it screams at the end of the move: it leaps out, the camera shakes, and the
/// stacks beside it are lifted, their colours shuffled and dropped again. It acts after the plain end-of-turn tiles
/// and before the reverse tiles.
class MoragoraTileEntity : public GrowingTileEntity,
                           public IOrderedEndTurnAffected,
                           public IObjective,
                           public IRequireTutorial {
public:
    static constexpr int PRIORITY = 1;
    static constexpr float SOIL_SINK = -0.05f;
    static constexpr float SOIL_SECONDS = 0.5f;
    static constexpr float LIFT = 1.0f;
    static constexpr float LIFT_SECONDS = 0.2f;
    static constexpr float LIFT_STAGGER = 0.02f;
    static constexpr float NEIGHBOURS_AFTER = 0.2f;
    static constexpr float SHUFFLED_HOLD = 1.5f;
    static constexpr float BEFORE_SCREAM = 0.15f;

    bool Available() const override { return TileEntity::Available() && Hidden(); }
    bool Swappable() const override { return Hidden(); }
    bool ShouldShowCount() const override { return Hidden(); }
    void LateInitialize() override;
    int Priority() const override { return PRIORITY; }
    void OnEndTurn() override;
    bool ShouldPerform() const override { return screamPending; }
    Engine::Tween Perform() override;
    bool Alive() const override { return MoragoraState <= MaxState; }
    Engine::Tween Impact(HexColor color) override;
    std::string TutorialKey() const override { return "TUT_MORAGORA_TILE"; }

    Engine::Tween DoHideSoil();
    bool Planting() const { return MoragoraState == 0 || MoragoraState == 1; }
    bool Hidden() const { return MaxState < MoragoraState; }
    MoragoraModel* Moragora() const { return moragora.Get(); }

    /// The items in a random order (Fisher-Yates, from the game's generator).
    template <class T>
    static std::vector<T> Shuffle(std::vector<T> items);

    /// Stored only while set.
    std::optional<bool> ScreamPending() const { return screamPending ? std::optional<bool>(true) : std::nullopt; }
    /// A scream is still due only from a grown patch; put back after the state.
    void SetScreamPending(std::optional<bool> value) { screamPending = value.value_or(false) && MoragoraState == 2; }

    int MoragoraState = 0;
    int MaxState = MoragoraTile::DEFAULT_TURN_TO_HIDE;

private:
    void MakeModel() { moragora = GrowingTileEntity::MakeModel<MoragoraModel>(modelPrefab, MoragoraState); }
    Engine::Routine ScreamOnceBuilt();
    static void Reshuffle(TileEntity& tile);

    std::string modelPrefab;
    Engine::Ref<Engine::Transform> soil;
    Engine::Ref<Engine::Transform> belowSoil;
    Engine::Ref<MoragoraModel> moragora;
    bool screamPending = false;

    DESCRIBE(MoragoraTileEntity, (GrowingTileEntity), (modelPrefab, soil, belowSoil))
};

void RegisterMoragoraTile();

}  // namespace Tavimo::Runtime

/*
 * Grows a mushroom on a soil patch, harvests it and starts again until the mushroom goal is met,
 * when patches with nothing growing dry out. Impact counts clears in CurrentMushroomState and sets
 * harvestPending once a grown mushroom is hit; Perform resets both, broadcasts the harvest and
 * then either builds a new model or raises OnCompleteRequirement. That notice is static, so one
 * raise reaches the other subscribed patches as well, and DryOut ends a patch's subscription.
 */
#include "tiles/mushroom/MushroomTile.h"

#include "board/level/LevelManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/world/MeshRenderer.h"
#include "tiles/common/TileKind.h"

#include <fmt/format.h>

namespace Tavimo::Runtime {

std::string MushroomTile::Problem() const {
    if (mushroomState < 0) {
        return fmt::format("mushroomState {} is below 0", mushroomState);
    }
    return {};
}

float MushroomModel::HeightOf(int state) {
    switch (state) {
    case 0:
        return -0.55f;
    case 1:
        return -0.367f;
    case 2:
        return 0.033f;
    default:
        return -0.967f;
    }
}

void MushroomModel::Initialize(int value) {
    state = value;
    if (model) {
        model->SetActive(state > 0);
    }
    if (animator) {
        animator->SetEnabled(state > 1);
    }
    GetTransform().SetLocalPosition({0, HeightOf(state), 0});
}

Engine::Tween MushroomModel::GrowUp() {
    const int old = state++;
    if (model) {
        model->SetActive(true);
    }
    // state already holds the new value here, so the animator stays off for the sprout and starts
    // at 2.
    if (animator) {
        animator->SetEnabled(state > 1);
    }
    return Engine::Tweens::LocalMoveY(GetTransform(), old == 0 ? HeightOf(1) : HeightOf(2), GROW_SECONDS)
        .SetEase(Engine::Ease::OutBack);
}

namespace {
// The mushroom pops a moment after it leaves its tile.
constexpr float POP_AFTER = 0.36f;
constexpr const char* POP_SOUND = "mushroom-pop";
constexpr float POP_VOLUME = 0.7f;
}  // namespace

Engine::Tween FlyMushroom(const MushroomSignal& hit, Engine::Vector3 target, const TileGoalNames& names) {
    // Perform broadcasts even when it had no mushroom, so the signal may carry a null model, and
    // then there is nothing to fly.
    if (!hit.model) {
        return Engine::Sequence();
    }
    Engine::Sequence sequence;
    sequence.InsertCallback(POP_AFTER, [] { Engine::Sounds::Play(POP_SOUND, POP_VOLUME); });
    sequence.Append(FlyHarvest(hit, target, names));
    return sequence;
}

bool MushroomTileEntity::GoalMet() {
    const LevelManager* manager = LevelManager::Instance();
    // With no level manager the goal counts as unmet, and the patch goes on growing.
    const LevelRequirementManager* goals = manager ? manager->GetLevelRequirementManager() : nullptr;
    return goals && goals->IsMatchRequirement(typeid(MushroomCountRequirement));
}

void MushroomTileEntity::LateInitialize() {
    GrowingTileEntity::LateInitialize();
    // A patch restored at 1 or 2 keeps its mushroom even with the goal met; it can dry out after
    // its own harvest.
    if (GoalMet() && !Planting()) {
        DryOut();
        return;
    }
    if (soilMesh) {
        soilMesh->SetMaterial(soilGoodMat);
    }
    MakeModel();
    completion = OnCompleteRequirement.Subscribe(*this, [this] { HandleCompleteRequirement(); });
}

void MushroomTileEntity::DryOut() {
    dry = true;
    completion.Unsubscribe();
    if (soilMesh) {
        soilMesh->SetMaterial(soilDryMat);
    }
    if (mushroom) {
        Engine::Scene::Destroy(mushroom->GetObject());
        mushroom = nullptr;
    }
}

void MushroomTileEntity::HandleCompleteRequirement() {
    if (!GoalMet() || Planting()) {
        return;
    }
    DryOut();
}

Engine::Tween MushroomTileEntity::Impact(HexColor) {
    // From 0 the first two clears grow the model to 1 and 2; the third makes the state 3 and just
    // marks the harvest, which Perform carries out later.
    const int old = CurrentMushroomState++;
    if (old <= 1) {
        if (mushroom) {
            mushroom->GrowUp();
        }
        PlayGrowEffect();
    } else {
        harvestPending = true;
    }
    return Engine::Sequence();
}

Engine::Tween MushroomTileEntity::Perform() {
    CurrentMushroomState = 0;
    harvestPending = false;
    Engine::Ref<MushroomModel> harvested = mushroom;
    mushroom = nullptr;
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    if (harvested) {
        sequence.Append(Rise(harvested->GetTransform()));
    }
    sequence.AppendCallback([this, harvested] {
        Engine::Signals::Broadcast(MushroomSignal(1, this, harvested.Get()), this);
        if (harvested) {
            LeaveHarvested(harvested->GetObject(), typeid(MushroomCountRequirement));
        }
        // Tested after the broadcast, so that a count made by the signal's listeners is taken into
        // account. If a clear during the rise has raised the state from 0 to 1, MakeModel builds a
        // sprout from it.
        if (!GoalMet() || Planting()) {
            MakeModel();
        } else {
            OnCompleteRequirement();
        }
    });
    return sequence;
}

// Only the state is bound and stored; dry is worked out again in LateInitialize from the goal and
// that state.
void RegisterMushroomTile() {
    Engine::Types::Component<MushroomModel>("MushroomModel");
    RegisterTileKind<MushroomTile, MushroomTileEntity>({
        .record = "Tavimo.Runtime.TileEntities.MushroomTileEntity.MushroomTile",
        .entity = "MushroomTileEntity",
        .prefab = "Mushroom Tile Entity",
        .bind = [](MushroomTileEntity& entity,
                   const MushroomTile& tile) { entity.CurrentMushroomState = tile.mushroomState; },
        .stored = {Stored(&MushroomTile::Saved::mushroomState, &MushroomTileEntity::CurrentMushroomState)},
        .goal = TileGoal<MushroomCountRequirement, MushroomCountRequirementListener>(
            "Tavimo.Runtime.TileEntities.MushroomTileEntity.MushroomCountRequirement"),
    });
}

}  // namespace Tavimo::Runtime

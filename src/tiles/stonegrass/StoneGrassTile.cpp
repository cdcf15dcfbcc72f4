/*
 * Shows a tuft over the stack until its one layer breaks, and registers the tile kind. Open and
 * covered are two views of the layer count, so the model has to follow it: LateInitialize matches
 * it to the restored state, and BreakLayer hides it during play.
 */
#include "tiles/stonegrass/StoneGrassTile.h"

#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "tiles/common/TileKind.h"

namespace Tavimo::Runtime {

void StoneGrassTileEntity::LateInitialize() {
    CoverTileEntity::LateInitialize();
    if (stoneGrassModel) {
        // A tile restored as open gets no strike, so its model has to be hidden here.
        stoneGrassModel->SetActive(!IsOpen());
    }
}

// Aims at the tuft, or at the top of the stack when the prefab has no model.
Engine::Vector3 StoneGrassTileEntity::StrikePoint() const {
    return stoneGrassModel ? stoneGrassModel->GetTransform().Position() : TopStackPosition();
}

void StoneGrassTileEntity::BreakLayer(int) {
    if (stoneGrassModel) {
        stoneGrassModel->SetActive(false);
    }
}

void RegisterStoneGrassTile() {
    using Saved = StoneGrassTile::Saved;
    RegisterTileKind<StoneGrassTile, StoneGrassTileEntity>({
        .record = "Tavimo.Runtime.StoneGrassTile",
        .entity = "StoneGrassTileEntity",
        .prefab = "Stone Grass Tile Entity",
        .bind =
            [](StoneGrassTileEntity& entity, const StoneGrassTile&) {
                entity.Set(entity.NormalState());
                // A new tile starts covered; the stored state below can open it, and takesStacks
                // reads the same saved flag.
                entity.SetIsOpen(false);
            },
        .stored = {Stored(&Saved::IsOpen, &StoneGrassTileEntity::IsOpen, &StoneGrassTileEntity::SetIsOpen)},
        .takesStacks = [](const Level&, const Level::Saved&, const StoneGrassTile&,
                          const Saved& saved) { return saved.IsOpen; },
        .goal = TileGoal<StoneGrassCountRequirement, StoneGrassCountRequirementListener>(
            "Tavimo.Runtime.StoneGrassCountRequirement"),
    });
}

}  // namespace Tavimo::Runtime

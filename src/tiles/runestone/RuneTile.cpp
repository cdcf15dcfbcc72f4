/*
 * Registers the rune stone as a tile kind and checks its health. Health is held as the entity's
 * layers: the binder sets them from the level, and a save carries them in its own stoneHealth,
 * which also decides whether the tile takes stacks.
 */
#include "tiles/runestone/RuneTile.h"

#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "tiles/common/TileKind.h"

#include <fmt/format.h>

namespace Tavimo::Runtime {

// The text names the field, so a level author can see which value is out of range.
std::string RuneTile::Problem() const {
    return LayersProblem("stoneHealth", stoneHealth, MAX_HEALTH);
}

void RegisterRuneTile() {
    Engine::Types::Component<RuneModel>("RuneModel");
    RegisterTileKind<RuneTile, RuneTileEntity>({
        .record = "Tavimo.Runtime.TileEntities.RuneStoneEntity.RuneTile",
        .entity = "RuneTileEntity",
        .prefab = "Rune Tile Entity",
        .bind = [](RuneTileEntity& entity, const RuneTile& tile) { entity.SetLayers(tile.stoneHealth); },
        .stored = {StoredLayers(&RuneTile::Saved::stoneHealth)},
        .takesStacks = ClearedAsFree<RuneTile, &RuneTile::Saved::stoneHealth>,
        .goal = TileGoal<RuneCountRequirement, RuneCountRequirementListener>(
            "Tavimo.Runtime.TileEntities.RuneStoneEntity.RuneCountRequirement"),
    });
}

}  // namespace Tavimo::Runtime

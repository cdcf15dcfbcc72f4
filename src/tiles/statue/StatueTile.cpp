/*
 * Registers the statue as a tile kind and checks its health against the limit. The entity keeps
 * health as layers, which the binder fills from the level record. The saved field carries the
 * layers left and tells whether the tile is free for stacks.
 */
#include "tiles/statue/StatueTile.h"

#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "tiles/common/TileKind.h"

#include <fmt/format.h>

namespace Tavimo::Runtime {

// Passes the field's name along with its value, so that the message points at the right entry.
std::string StatueTile::Problem() const {
    return LayersProblem("statueHealth", statueHealth, MAX_HEALTH);
}

void RegisterStatueTile() {
    Engine::Types::Component<StatueModel>("StatueModel");
    RegisterTileKind<StatueTile, StatueTileEntity>({
        .record = "Tavimo.Runtime.TileEntities.StatueTileEntity.StatueTile",
        .entity = "StatueTileEntity",
        .prefab = "Statue Tile Entity",
        .bind = [](StatueTileEntity& entity, const StatueTile& tile) { entity.SetLayers(tile.statueHealth); },
        .stored = {StoredLayers(&StatueTile::Saved::statueHealth)},
        .takesStacks = ClearedAsFree<StatueTile, &StatueTile::Saved::statueHealth>,
        .goal = TileGoal<StatueCountRequirement, StatueCountRequirementListener>(
            "Tavimo.Runtime.TileEntities.StatueTileEntity.StatueCountRequirement"),
    });
}

}  // namespace Tavimo::Runtime

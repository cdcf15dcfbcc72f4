/*
 * Registers the portal tile kind: its record, entity and prefab names, a binder copying the
 * level's coin rate onto the entity, and its gem-count goal.
 */
#include "tiles/portal/PortalTile.h"

#include "tiles/common/TileKind.h"

namespace Tavimo::Runtime {

void RegisterPortalTile() {
    RegisterTileKind<PortalTile, PortalTileEntity>({
        .record = "Tavimo.Runtime.PortalTile",
        .entity = "PortalTileEntity",
        .prefab = "Portal Tile Entity",
        .bind = [](PortalTileEntity& entity, const PortalTile& tile) { entity.CoinRate = tile.coinRate; },
        .goal = TileGoal<GemCountRequirement, GemCountRequirementListener>("Tavimo.Runtime.GemCountRequirement"),
    });
}

}  // namespace Tavimo::Runtime

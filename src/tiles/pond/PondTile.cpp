/*
 * Registers the pond as a tile kind: bind copies the coin rate to the entity, whose payout
 * behaviour comes from PayoutTileEntityOf, and the goal counts axes.
 */
#include "tiles/pond/PondTile.h"

#include "tiles/common/TileKind.h"

namespace Tavimo::Runtime {

void RegisterPondTile() {
    RegisterTileKind<PondTile, PondTileEntity>({
        .record = "Tavimo.Runtime.PondTile",
        .entity = "PondTileEntity",
        .prefab = "Pond Tile Entity",
        .bind = [](PondTileEntity& entity, const PondTile& tile) { entity.CoinRate = tile.coinRate; },
        .goal = TileGoal<AxeCountRequirement, AxeCountRequirementListener>("Tavimo.Runtime.AxeCountRequirement"),
    });
}

}  // namespace Tavimo::Runtime

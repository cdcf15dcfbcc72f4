/*
 * Registers the glass tile kind: `glassCount` goes from the record to the entity through the
 * shared layer binder, and its saved form serves both to restore the layers and to decide whether
 * the tile could take a stack.
 */
#include "tiles/glass/GlassTile.h"

namespace Tavimo::Runtime {

void RegisterGlassTile() {
    RegisterTileKind<GlassTile, GlassTileEntity>({
        .record = "Tavimo.Runtime.GlassTile",
        .entity = "GlassTileEntity",
        .prefab = "Glass Tile Entity",
        .bind = BindLayers<GlassTile, &GlassTile::glassCount>,
        .stored = {StoredLayers(&GlassTile::Saved::GlassCount)},
        .takesStacks = ClearedAsFree<GlassTile, &GlassTile::Saved::GlassCount>,
        .goal = TileGoal<GlassTileCountRequirement, GlassCountRequirementListener>(
            "Tavimo.Runtime.GlassTileCountRequirement"),
    });
}

}  // namespace Tavimo::Runtime

#include "tiles/glass/GlassTile.h"

#include "board/pieces/HexEntity.h"
#include "engine/signals/Signals.h"
#include "tiles/common/TileKind.h"

#include <fmt/format.h>

namespace Tavimo::Runtime {

std::string GlassTile::Problem() const {
    if (glassCount < 0 || glassCount > MAX_GLASS) {
        return fmt::format("glassCount {} is outside 0..{}", glassCount, MAX_GLASS);
    }
    return {};
}

void GlassTileEntity::LateInitialize() {
    CoverTileEntity::LateInitialize();
    for (auto it = HexEntities.rbegin(); it != HexEntities.rend(); ++it) {
        if (*it) {
            PlaceModel(glassModelPrefab, &(*it)->GetTransform());
        }
    }
}

void GlassTileEntity::SendGoalSignal() {
    Engine::Signals::Broadcast(GlassSignal(1, this), this);
}

void RegisterGlassTile() {
    RegisterTileKind<GlassTile, GlassTileEntity>({
        .record = "Tavimo.Runtime.GlassTile",
        .entity = "GlassTileEntity",
        .prefab = "Glass Tile Entity",
        .bind = BindLayers<GlassTile, &GlassTile::glassCount>,
        .stored = {StoredLayers(&GlassTile::Saved::GlassCount)},
        .takesStacks = ClearedAsFree<GlassTile, &GlassTile::Saved::GlassCount>,
        .goal = TileGoal<GlassTileCountRequirement, GlassCountRequirementListener, GlassTargetRequirementVisual>(
            "Tavimo.Runtime.GlassTileCountRequirement", "GlassTargetRequirementVisual"),
    });
}

}  // namespace Tavimo::Runtime

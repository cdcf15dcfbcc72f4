#include "tiles/portal/PortalTile.h"

#include "board/level/Builder.h"
#include "board/level/SavedLevelValidator.h"

namespace Tavimo::Runtime {

void RegisterPortalTile() {
    using Engine::Types;
    Types::Record<PortalTile>("Tavimo.Runtime.PortalTile");
    Types::Component<PortalTileEntity>("PortalTileEntity");
    RegisterTileGoal<GemCountRequirement, GemCountRequirementListener, GemTargetRequirementVisual>(
        "Tavimo.Runtime.GemCountRequirement", "GemTargetRequirementVisual");
    TileCreator::Instance().Register<PortalTile, PortalTileEntity>(
        "Portal Tile Entity",
        [](PortalTileEntity& entity, const PortalTile& tile) { entity.CoinRate = tile.coinRate; });
    SavedLevelValidator::Register<PortalTile, Tile::Saved>(
        [](const Level&, const Level::Saved&, const PortalTile&, const Tile::Saved&) { return false; });
}

}  // namespace Tavimo::Runtime

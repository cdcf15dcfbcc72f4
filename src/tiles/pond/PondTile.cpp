#include "tiles/pond/PondTile.h"

#include "board/level/Builder.h"
#include "board/level/SavedLevelValidator.h"

namespace Tavimo::Runtime {

void RegisterPondTile() {
    using Engine::Types;
    Types::Record<PondTile>("Tavimo.Runtime.PondTile");
    Types::Component<PondTileEntity>("PondTileEntity");
    RegisterTileGoal<AxeCountRequirement, AxeCountRequirementListener, AxeTargetRequirementVisual>(
        "Tavimo.Runtime.AxeCountRequirement", "AxeTargetRequirementVisual");
    TileCreator::Instance().Register<PondTile, PondTileEntity>(
        "Pond Tile Entity", [](PondTileEntity& entity, const PondTile& tile) { entity.CoinRate = tile.coinRate; });
    SavedLevelValidator::Register<PondTile, Tile::Saved>(
        [](const Level&, const Level::Saved&, const PondTile&, const Tile::Saved&) { return false; });
}

}  // namespace Tavimo::Runtime

#include "tiles/pond/PondTile.h"

#include "board/level/Builder.h"
#include "board/level/SavedLevelValidator.h"
#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"

#include <fmt/format.h>

namespace Tavimo::Runtime {

std::string PondTile::Problem() const {
    if (!(coinRate >= 0 && coinRate <= 1)) {
        return fmt::format("coinRate {} is outside 0..1", coinRate);
    }
    return {};
}

Engine::Tween AxeTargetRequirementVisual::DoMoveToTargetEffect(const AxeSignal& signal) {
    TileEntity* tile = signal.GetTileEntity();
    return tile ? PopAndFly(*tile, gemPrefab, delayDestroy, TargetPosition()) : Engine::Sequence();
}

void PondTileEntity::SendGoalSignal() {
    Engine::Signals::Broadcast(AxeSignal(1, this), this);
}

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

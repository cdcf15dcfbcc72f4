#include "tiles/portal/PortalTile.h"

#include "board/level/Builder.h"
#include "board/level/SavedLevelValidator.h"
#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"

#include <fmt/format.h>

namespace Tavimo::Runtime {

std::string PortalTile::Problem() const {
    if (!(coinRate >= 0 && coinRate <= 1)) {
        return fmt::format("coinRate {} is outside 0..1", coinRate);
    }
    return {};
}

Engine::Tween GemTargetRequirementVisual::DoMoveToTargetEffect(const GemSignal& signal) {
    TileEntity* tile = signal.GetTileEntity();
    return tile ? PopAndFly(*tile, gemPrefab, delayDestroy, TargetPosition()) : Engine::Sequence();
}

void PortalTileEntity::SendGoalSignal() {
    Engine::Signals::Broadcast(GemSignal(1, this), this);
}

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

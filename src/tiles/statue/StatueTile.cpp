#include "tiles/statue/StatueTile.h"

#include "board/level/Builder.h"
#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"

#include <fmt/format.h>

namespace Tavimo::Runtime {

std::string StatueTile::Problem() const {
    if (statueHealth < 0 || statueHealth > MAX_HEALTH) {
        return fmt::format("statueHealth {} is outside 0..{}", statueHealth, MAX_HEALTH);
    }
    return {};
}

void StatueTileEntity::SendGoalSignal() {
    Engine::Signals::Broadcast(StatueSignal(1, this), this);
}

std::shared_ptr<Tile::Saved> StatueTileEntity::ToSaved() const {
    return Store::Save(*this);
}

void StatueTileEntity::Load(const Tile::Saved& saved) {
    Store::Load(*this, saved);
}

void RegisterStatueTile() {
    using Engine::Types;
    Types::Record<StatueTile>("Tavimo.Runtime.TileEntities.StatueTileEntity.StatueTile");
    Types::Record<StatueTile::Saved>("Tavimo.Runtime.TileEntities.StatueTileEntity.StatueTile+Saved");
    Types::Component<StatueTileEntity>("StatueTileEntity");
    Types::Component<StatueModel>("StatueModel");
    RegisterTileGoal<StatueCountRequirement, StatueCountRequirementListener, StatueTargetRequirementVisual>(
        "Tavimo.Runtime.TileEntities.StatueTileEntity.StatueCountRequirement", "StatueTargetRequirementVisual");
    TileCreator::Instance().Register<StatueTile, StatueTileEntity>(
        "Statue Tile Entity",
        [](StatueTileEntity& entity, const StatueTile& tile) { entity.SetLayers(tile.statueHealth); });
    StatueTileEntity::Store::RegisterClearedAsFree();
}

}  // namespace Tavimo::Runtime

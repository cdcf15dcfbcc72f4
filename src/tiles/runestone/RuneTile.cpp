#include "tiles/runestone/RuneTile.h"

#include "board/level/Builder.h"
#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"

#include <fmt/format.h>

namespace Tavimo::Runtime {

std::string RuneTile::Problem() const {
    if (stoneHealth < 0 || stoneHealth > MAX_HEALTH) {
        return fmt::format("stoneHealth {} is outside 0..{}", stoneHealth, MAX_HEALTH);
    }
    return {};
}

void RuneTileEntity::SendGoalSignal() {
    Engine::Signals::Broadcast(RuneSignal(1, this), this);
}

std::shared_ptr<Tile::Saved> RuneTileEntity::ToSaved() const {
    return Store::Save(*this);
}

void RuneTileEntity::Load(const Tile::Saved& saved) {
    Store::Load(*this, saved);
}

void RegisterRuneTile() {
    using Engine::Types;
    Types::Record<RuneTile>("Tavimo.Runtime.TileEntities.RuneStoneEntity.RuneTile");
    Types::Record<RuneTile::Saved>("Tavimo.Runtime.TileEntities.RuneStoneEntity.RuneTile+Saved");
    Types::Component<RuneTileEntity>("RuneTileEntity");
    Types::Component<RuneModel>("RuneModel");
    RegisterTileGoal<RuneCountRequirement, RuneCountRequirementListener, RuneTargetRequirementVisual>(
        "Tavimo.Runtime.TileEntities.RuneStoneEntity.RuneCountRequirement", "RuneTargetRequirementVisual");
    TileCreator::Instance().Register<RuneTile, RuneTileEntity>(
        "Rune Tile Entity", [](RuneTileEntity& entity, const RuneTile& tile) { entity.SetLayers(tile.stoneHealth); });
    RuneTileEntity::Store::RegisterClearedAsFree();
}

}  // namespace Tavimo::Runtime

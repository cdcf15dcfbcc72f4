#include "tiles/runestone/RuneTile.h"

#include "board/level/Builder.h"
#include "board/level/SavedLevelValidator.h"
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
    auto saved = std::make_shared<RuneTile::Saved>();
    saved->stoneHealth = StoneHealth();
    return saved;
}

void RuneTileEntity::Load(const Tile::Saved& saved) {
    if (const auto* rune = dynamic_cast<const RuneTile::Saved*>(&saved)) {
        SetLayers(rune->stoneHealth);
    }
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
    SavedLevelValidator::Register<RuneTile, RuneTile::Saved>(
        [](const Level&, const Level::Saved&, const RuneTile&, const RuneTile::Saved& saved) {
            return saved.stoneHealth <= 0;
        });
}

}  // namespace Tavimo::Runtime

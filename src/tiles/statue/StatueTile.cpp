#include "tiles/statue/StatueTile.h"

#include "board/level/Builder.h"
#include "board/level/SavedLevelValidator.h"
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
    auto saved = std::make_shared<StatueTile::Saved>();
    saved->statueHealth = StatueHealth();
    return saved;
}

void StatueTileEntity::Load(const Tile::Saved& saved) {
    if (const auto* statue = dynamic_cast<const StatueTile::Saved*>(&saved)) {
        SetLayers(statue->statueHealth);
    }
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
    SavedLevelValidator::Register<StatueTile, StatueTile::Saved>(
        [](const Level&, const Level::Saved&, const StatueTile&, const StatueTile::Saved& saved) {
            return saved.statueHealth <= 0;
        });
}

}  // namespace Tavimo::Runtime

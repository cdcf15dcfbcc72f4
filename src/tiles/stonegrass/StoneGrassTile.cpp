#include "tiles/stonegrass/StoneGrassTile.h"

#include "board/level/Builder.h"
#include "board/level/SavedLevelValidator.h"
#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"

namespace Tavimo::Runtime {

void StoneGrassTileEntity::LateInitialize() {
    CoverTileEntity::LateInitialize();
    if (stoneGrassModel) {
        stoneGrassModel->SetActive(!IsOpen());
    }
}

Engine::Vector3 StoneGrassTileEntity::StrikePoint() const {
    return stoneGrassModel ? stoneGrassModel->GetTransform().Position() : TopStackPosition();
}

void StoneGrassTileEntity::BreakLayer(int) {
    if (stoneGrassModel) {
        stoneGrassModel->SetActive(false);
    }
}

void StoneGrassTileEntity::SendGoalSignal() {
    Engine::Signals::Broadcast(StoneGrassSignal(1, this), this);
}

std::shared_ptr<Tile::Saved> StoneGrassTileEntity::ToSaved() const {
    auto saved = std::make_shared<StoneGrassTile::Saved>();
    saved->IsOpen = IsOpen();
    return saved;
}

void StoneGrassTileEntity::Load(const Tile::Saved& saved) {
    if (const auto* grass = dynamic_cast<const StoneGrassTile::Saved*>(&saved)) {
        SetIsOpen(grass->IsOpen);
    }
}

void RegisterStoneGrassTile() {
    using Engine::Types;
    Types::Record<StoneGrassTile>("Tavimo.Runtime.StoneGrassTile");
    Types::Record<StoneGrassTile::Saved>("Tavimo.Runtime.StoneGrassTile+Saved");
    Types::Component<StoneGrassTileEntity>("StoneGrassTileEntity");
    RegisterTileGoal<StoneGrassCountRequirement, StoneGrassCountRequirementListener, StoneGrassTargetRequirementVisual>(
        "Tavimo.Runtime.StoneGrassCountRequirement", "StoneGrassTargetRequirementVisual");
    TileCreator::Instance().Register<StoneGrassTile, StoneGrassTileEntity>(
        "Stone Grass Tile Entity", [](StoneGrassTileEntity& entity, const StoneGrassTile&) {
            entity.Set(entity.NormalState());
            entity.SetIsOpen(false);
        });
    SavedLevelValidator::Register<StoneGrassTile, StoneGrassTile::Saved>(
        [](const Level&, const Level::Saved&, const StoneGrassTile&, const StoneGrassTile::Saved& saved) {
            return saved.IsOpen;
        });
}

}  // namespace Tavimo::Runtime

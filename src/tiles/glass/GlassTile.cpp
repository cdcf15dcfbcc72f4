#include "tiles/glass/GlassTile.h"

#include "board/level/Builder.h"
#include "board/pieces/HexEntity.h"
#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"

#include <fmt/format.h>

namespace Tavimo::Runtime {

std::string GlassTile::Problem() const {
    if (glassCount < 0 || glassCount > MAX_GLASS) {
        return fmt::format("glassCount {} is outside 0..{}", glassCount, MAX_GLASS);
    }
    return {};
}

void GlassModel::Initialize(int glassCount) {
    for (size_t i = 0; i < glassParts.size(); ++i) {
        if (glassParts[i]) {
            glassParts[i]->SetActive(static_cast<int>(i) < glassCount);
        }
    }
}

int GlassModel::Break() {
    for (size_t i = 0; i < glassParts.size(); ++i) {
        if (glassParts[i] && glassParts[i]->ActiveSelf()) {
            glassParts[i]->SetActive(false);
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GlassTileEntity::LateInitialize() {
    CoverTileEntity::LateInitialize();
    for (auto it = HexEntities.rbegin(); it != HexEntities.rend(); ++it) {
        if (!*it || glassModelPrefab.empty()) {
            continue;
        }
        Engine::Object& made = Engine::Templates::Instantiate(glassModelPrefab, &GetObject());
        made.GetTransform().SetPosition((*it)->GetTransform().Position());
        made.GetTransform().SetRotation((*it)->GetTransform().Rotation());
        if (auto* model = made.GetComponent<GlassModel>()) {
            model->Initialize(GlassCount());
            glassList.emplace_back(model);
        }
    }
}

void GlassTileEntity::BreakLayer(int) {
    for (const auto& model : glassList) {
        if (model) {
            model->Break();
        }
    }
}

void GlassTileEntity::SendGoalSignal() {
    Engine::Signals::Broadcast(GlassSignal(1, this), this);
}

std::shared_ptr<Tile::Saved> GlassTileEntity::ToSaved() const {
    return Store::Save(*this);
}

void GlassTileEntity::Load(const Tile::Saved& saved) {
    Store::Load(*this, saved);
}

void RegisterGlassTile() {
    using Engine::Types;
    Types::Record<GlassTile>("Tavimo.Runtime.GlassTile");
    Types::Record<GlassTile::Saved>("Tavimo.Runtime.GlassTile+Saved");
    Types::Component<GlassTileEntity>("GlassTileEntity");
    Types::Component<GlassModel>("GlassModel");
    RegisterTileGoal<GlassTileCountRequirement, GlassCountRequirementListener, GlassTargetRequirementVisual>(
        "Tavimo.Runtime.GlassTileCountRequirement", "GlassTargetRequirementVisual");
    TileCreator::Instance().Register<GlassTile, GlassTileEntity>("Glass Tile Entity",
                                                                 [](GlassTileEntity& entity, const GlassTile& tile) {
                                                                     entity.Set(entity.NormalState());
                                                                     entity.SetLayers(tile.glassCount);
                                                                 });
    GlassTileEntity::Store::RegisterClearedAsFree();
}

}  // namespace Tavimo::Runtime

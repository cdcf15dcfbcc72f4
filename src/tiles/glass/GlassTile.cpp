#include "tiles/glass/GlassTile.h"

#include "board/pieces/HexEntity.h"
#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "tiles/common/TileKind.h"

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

void RegisterGlassTile() {
    Engine::Types::Component<GlassModel>("GlassModel");
    RegisterTileKind<GlassTile, GlassTileEntity>({
        .record = "Tavimo.Runtime.GlassTile",
        .entity = "GlassTileEntity",
        .prefab = "Glass Tile Entity",
        .bind = BindLayers<GlassTile, &GlassTile::glassCount>,
        .stored = {StoredLayers(&GlassTile::Saved::GlassCount)},
        .takesStacks = ClearedAsFree<GlassTile, &GlassTile::Saved::GlassCount>,
        .goal = TileGoal<GlassTileCountRequirement, GlassCountRequirementListener, GlassTargetRequirementVisual>(
            "Tavimo.Runtime.GlassTileCountRequirement", "GlassTargetRequirementVisual"),
    });
}

}  // namespace Tavimo::Runtime

/*
 * Stacks a wood tile's planks from the prefab when the tile starts, breaks them from the top as
 * layers go, and registers the tile kind. The base class keeps the layer count; `woodList` holds
 * just the planks still whole, so its back is the next to break.
 */
#include "tiles/wood/WoodTile.h"

#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "tiles/common/TileKind.h"

#include <fmt/format.h>

namespace Tavimo::Runtime {

std::string WoodTile::Problem() const {
    return LayersProblem("woodCount", woodCount, MAX_WOOD);
}

void WoodModel::Break() {
    if (woodNormal) {
        woodNormal->SetActive(false);
    }
    if (woodBreak) {
        woodBreak->SetActive(true);
    }
}

void WoodTileEntity::LateInitialize() {
    CoverTileEntity::LateInitialize();
    if (prefab.empty()) {
        return;
    }
    // The bottom plank comes first. With three planks the top one has i = 2: a turn of 120 and a
    // rise of 0.1.
    for (int i = 0; i < WoodCount(); ++i) {
        Engine::Object& made = Engine::Templates::Instantiate(prefab, &GetObject());
        made.GetTransform().SetLocalRotation(Engine::FromEuler({0, PLANK_TURN * static_cast<float>(i), 0}));
        made.GetTransform().SetLocalPosition({0, PLANK_RISE * static_cast<float>(i), 0});
        if (auto* plank = made.GetComponent<WoodModel>()) {
            woodList.emplace_back(plank);
        }
    }
}

void WoodTileEntity::BreakLayer(int) {
    if (woodList.empty()) {
        return;
    }
    if (WoodModel* top = woodList.back().Get()) {
        top->Break();
    }
    // Only the reference goes: the broken plank stays on the tile, and the next call reaches the
    // one below.
    woodList.pop_back();
}

void RegisterWoodTile() {
    Engine::Types::Component<WoodModel>("WoodModel");
    RegisterTileKind<WoodTile, WoodTileEntity>({
        .record = "Tavimo.Runtime.WoodTile",
        .entity = "WoodTileEntity",
        .prefab = "Wood Tile Entity",
        .bind = BindLayers<WoodTile, &WoodTile::woodCount>,
        .stored = {StoredLayers(&WoodTile::Saved::WoodCount)},
        .takesStacks = ClearedAsFree<WoodTile, &WoodTile::Saved::WoodCount>,
        .goal =
            TileGoal<WoodTileCountRequirement, WoodCountRequirementListener>("Tavimo.Runtime.WoodTileCountRequirement"),
    });
}

}  // namespace Tavimo::Runtime

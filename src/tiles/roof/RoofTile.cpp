/*
 * Stacks roof models on top of the pieces and takes them away from the top as layers break.
 * LateInitialize appends the models bottom first, so the back of the list is the layer that
 * StrikePoint aims at and BreakLayer removes.
 */
#include "tiles/roof/RoofTile.h"

#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "tiles/common/TileKind.h"

#include <fmt/format.h>

namespace Tavimo::Runtime {

std::string RoofTile::Problem() const {
    return LayersProblem("roofCount", roofCount, MAX_ROOF);
}

void RoofTileEntity::LateInitialize() {
    CoverTileEntity::LateInitialize();
    // Without a prefab the list stays empty, and the two methods below allow for that.
    if (roofModelPrefab.empty()) {
        return;
    }
    for (int i = 0; i < RoofCount(); ++i) {
        Engine::Object& made = Engine::Templates::Instantiate(roofModelPrefab, &GetObject());
        Engine::Transform& layer = made.GetTransform();
        // Layers continue the slots of the stack: over three pieces, layer 0 takes the height of
        // slot 3 and layer 1 that of slot 4. The offset is turned by the model's own rotation.
        const float height = StackPosition(Count() + i).y - OriginPosition.y;
        layer.SetLocalPosition(layer.LocalPosition() + layer.LocalRotation() * Engine::Vector3(0, height, 0));
        roofModelList.emplace_back(&made);
    }
}

Engine::Vector3 RoofTileEntity::StrikePoint() const {
    if (!roofModelList.empty() && roofModelList.back()) {
        return roofModelList.back()->GetTransform().Position();
    }
    return TopStackPosition();
}

// The model is hidden, not destroyed, and its reference dropped so that the next layer down
// becomes the target.
void RoofTileEntity::BreakLayer(int) {
    if (roofModelList.empty()) {
        return;
    }
    if (Engine::Object* top = roofModelList.back().Get()) {
        top->SetActive(false);
    }
    roofModelList.pop_back();
}

void RegisterRoofTile() {
    RegisterTileKind<RoofTile, RoofTileEntity>({
        .record = "Tavimo.Runtime.RoofTile",
        .entity = "RoofTileEntity",
        .prefab = "Roof Tile Entity",
        .bind = BindLayers<RoofTile, &RoofTile::roofCount>,
        .stored = {StoredLayers(&RoofTile::Saved::RoofCount)},
        .takesStacks = ClearedAsFree<RoofTile, &RoofTile::Saved::RoofCount>,
        .goal = TileGoal<RoofCountRequirement, RoofCountRequirementListener>("Tavimo.Runtime.RoofCountRequirement"),
    });
}

}  // namespace Tavimo::Runtime

/*
 * Finds the owning tile once on creation; each `Place` then works out a world point afresh and
 * hands it to the tile's screen placement.
 */
#include "tiles/common/TileOverlay.h"

#include "board/tiles/TileEntity.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Tavimo::Runtime {

void TileOverlay::OnCreate() {
    tile = GetObject().GetComponentInParent<TileEntity>();
}

void TileOverlay::Place() {
    if (!tile) {
        return;
    }
    Engine::Vector3 at = tile->GetTransform().Position();
    if (anchor == Anchor::StackTop) {
        // Only the height comes from the stack; x and z stay the tile's.
        at.y = tile->TopStackPosition().y + TileEntity::LABEL_LIFT;
    }
    at.y += lift;
    TileEntity::PlaceOnScreen(&GetTransform(), at, offset);
}

}  // namespace Tavimo::Runtime

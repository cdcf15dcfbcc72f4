/*
 * Adds the figure after the base's set-up, only while layers remain.
 */
#include "tiles/common/FigureTileEntity.h"

namespace Tavimo::Runtime {

void FigureTileEntity::LateInitialize() {
    CoverTileEntity::LateInitialize();
    if (Covered()) {
        PlaceModel(prefab);
    }
}

}  // namespace Tavimo::Runtime

/*
 * Finds tiles by index or world point and gathers the board's state for storage; references to
 * tiles that are gone are tolerated throughout.
 */
#include "board/level/BoardEntity.h"

#include "board/tiles/TileEntity.h"

namespace Tavimo::Runtime {

TileEntity* BoardEntity::operator[](int index) const {
    if (index < 0 || index >= Count()) {
        return nullptr;
    }
    return TileEntities[static_cast<size_t>(index)].Get();
}

TileEntity* BoardEntity::operator[](Engine::Vector3 worldPoint) const {
    for (const auto& tile : TileEntities) {
        if (tile && tile->IsInsideOxz(worldPoint)) {
            return tile.Get();
        }
    }
    return nullptr;
}

Level::Saved BoardEntity::ToSaved() const {
    Level::Saved saved;
    saved.Id = Name();
    for (const auto& tile : TileEntities) {
        // A missing tile still adds a blank entry, so that the entries after it keep their places
        // in index order.
        saved.tiles.push_back(tile ? tile->ToSaved() : std::make_shared<Tile::Saved>());
        if (tile && !tile->Empty()) {
            saved.stack[tile->TileIndex] = tile->Colors();
        }
    }
    return saved;
}

}  // namespace Tavimo::Runtime

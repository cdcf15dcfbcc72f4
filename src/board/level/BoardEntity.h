#pragma once

#include "board/level/Level.h"
#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Tavimo::Runtime {

class TileEntity;

/// The built board: the root object of one level's tiles, named after the level, holding them in tile-index order.
class BoardEntity : public Engine::Component {
public:
    std::vector<Engine::Ref<TileEntity>> TileEntities;
    Runtime::Map Map;

    TileEntity* operator[](int index) const;
    /// The first tile, in index order, whose hexagon holds the world point in the horizontal plane; null if none.
    TileEntity* operator[](Engine::Vector3 worldPoint) const;
    int Count() const { return static_cast<int>(TileEntities.size()); }

    /// The board's part of a stored level: its name, every tile's state and every non-empty stack. The caller
    /// fills the rest.
    Level::Saved ToSaved() const;

    DESCRIBE(BoardEntity, (), ())
};

}  // namespace Tavimo::Runtime

#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/scene/Component.h"

namespace Tavimo::Runtime {

class TileEntity;

/// Keeps a rect of a tile's overlay canvas over its tile on screen, as the count label is kept over the stack: a
/// lock, a price, a ring that counts moves. It follows the board as it turns and the stack as it grows.
class TileOverlay : public Engine::Component {
public:
    enum class Anchor {
        /// The tile's own centre.
        Tile,
        /// Just above the top piece, or the tile when it is empty.
        StackTop,
    };
    DESCRIBE_NESTED_ENUM(Anchor, Tile, StackTop)

    void Place();

protected:
    void OnCreate() override;
    void OnUpdate() override { Place(); }

private:
    Anchor anchor = Anchor::Tile;
    /// Canvas units, y up.
    Engine::Vector2 offset{0, 0};
    /// World units above the anchor.
    float lift = 0;
    TileEntity* tile = nullptr;

    DESCRIBE(TileOverlay, (), (anchor, offset, lift))
};

}  // namespace Tavimo::Runtime

#pragma once

#include "board/pieces/HexEntity.h"
#include "framework/pools/PoolManagerInGame.h"

namespace Tavimo::Runtime {

/// A piece of the rainbow booster: white until a placement gives it a colour, and never kept by a pool.
class RainbowHexEntity : public HexEntity, public IDestroyOnRelease {
public:
    Engine::Color Color() const override;

private:
    Engine::Color defaultColor = Engine::WHITE;

    DESCRIBE(RainbowHexEntity, (HexEntity), (defaultColor))
};

}  // namespace Tavimo::Runtime

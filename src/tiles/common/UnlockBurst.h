#pragma once

namespace Tavimo::Runtime {

class TileEntity;
class UnlockTileEffect;

/// The burst of a tile that opens, from the level's unlock pool: under the tile, lying flat.
namespace UnlockBurst {

/// Null when the scene has no unlock pool.
UnlockTileEffect* Take(TileEntity& tile);
void Play(UnlockTileEffect* effect);
/// Back to the pool after `seconds` of unscaled time.
void ReleaseLater(UnlockTileEffect* effect, float seconds);

}  // namespace UnlockBurst

}  // namespace Tavimo::Runtime

/*
 * Makes the tile components known to the engine under string names. RegisterTiles registers three
 * shared components itself, then calls one function per tile kind, and that function registers the
 * kind's own types.
 */
#include "tiles/Register.h"

#include "engine/records/Types.h"
#include "tiles/adtile/AdTile.h"
#include "tiles/colorbox/ColorBoxTile.h"
#include "tiles/colortile/ColorTile.h"
#include "tiles/common/ReverseFiller.h"
#include "tiles/common/TileOverlay.h"
#include "tiles/glass/GlassTile.h"
#include "tiles/lockchain/LockChainTile.h"
#include "tiles/moragora/MoragoraTile.h"
#include "tiles/mushroom/MushroomTile.h"
#include "tiles/pointtile/PointTile.h"
#include "tiles/pond/PondTile.h"
#include "tiles/portal/PortalTile.h"
#include "tiles/reverse/ReverseTile.h"
#include "tiles/roof/RoofTile.h"
#include "tiles/runestone/RuneTile.h"
#include "tiles/spinning/SpinningTile.h"
#include "tiles/statue/StatueTile.h"
#include "tiles/stonegrass/StoneGrassTile.h"
#include "tiles/teleport/TeleportTile.h"
#include "tiles/wood/WoodTile.h"

namespace Tavimo::Runtime {

// A kind's details stay in its own folder, so adding one means including its header above and
// calling its function here. Those functions may register more than the tile itself:
// RegisterColorBoxTile also registers the ColorBoxModel component that its boxes carry.
void RegisterTiles() {
    Engine::Types::Component<ReverseFiller>("ReverseFiller");
    Engine::Types::Component<TileOverlay>("TileOverlay");
    Engine::Types::Component<CoverModel>("CoverModel");
    RegisterGlassTile();
    RegisterRoofTile();
    RegisterStoneGrassTile();
    RegisterLockChainTile();
    RegisterWoodTile();
    RegisterStatueTile();
    RegisterRuneTile();
    RegisterAdTile();
    RegisterColorBoxTile();
    RegisterColorTile();
    RegisterMoragoraTile();
    RegisterMushroomTile();
    RegisterPointTile();
    RegisterPondTile();
    RegisterPortalTile();
    RegisterReverseTile();
    RegisterSpinningTile();
    RegisterTeleportTile();
}

}  // namespace Tavimo::Runtime

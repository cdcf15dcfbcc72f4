/*
 * Swaps the stacks of two tiles that share an id when their countdown runs out. The tiles find
 * each other through one static map: LateInitialize registers an entity under its id, and the
 * first to arrive becomes the activator. Both run their own countdown, blocks and dial in Perform,
 * but the activator alone makes the swap.
 */
#include "tiles/teleport/TeleportTile.h"

#include "board/pieces/HexEntity.h"
#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "tiles/common/ReverseFiller.h"
#include "tiles/common/TileEffects.h"
#include "tiles/common/TileKind.h"
#include "tiles/reverse/ReverseTile.h"

namespace Tavimo::Runtime {

namespace {
constexpr float SWAP_VFX_SECONDS = 1.5f;
}  // namespace

std::string TeleportTile::Problem() const {
    return TurnsProblem(turns);
}

// A local static is built on first use, so it is ready whichever entity registers first. It is
// shared by all teleport tiles and outlives them.
std::map<int, TeleportTileSwapper::TeleportTilePair>& TeleportTileSwapper::TilesMapById() {
    static std::map<int, TeleportTilePair> pairs;
    return pairs;
}

const TeleportTileSwapper::TeleportTilePair* TeleportTileSwapper::Find(int id) {
    const auto found = TilesMapById().find(id);
    return found == TilesMapById().end() ? nullptr : &found->second;
}

// The first entity under an id is the activator and the second its partner. A further one with
// both places taken joins neither and never swaps.
void TeleportTileSwapper::Register(TeleportTileEntity& entity) {
    TeleportTilePair& pair = TilesMapById()[entity.Id];
    if (!pair.Entity1) {
        pair.Entity1 = &entity;
        entity.IsActivator = true;
    } else if (!pair.Entity2) {
        pair.Entity2 = &entity;
        entity.IsActivator = false;
    } else {
        entity.IsActivator = false;
    }
}

// Does nothing unless both places are filled. An empty stack is no obstacle: the other stack
// simply changes sides.
void TeleportTileSwapper::Swap(int id) {
    const TeleportTilePair* pair = Find(id);
    if (!pair || !pair->Entity1 || !pair->Entity2) {
        return;
    }
    TeleportTileEntity& first = *pair->Entity1;
    TeleportTileEntity& second = *pair->Entity2;
    // Both lists are copied before clearing, because pushing onto one tile would otherwise mix its
    // new pieces with those still to leave.
    const std::vector<Engine::Ref<HexEntity>> firstPieces = first.HexEntities;
    const std::vector<Engine::Ref<HexEntity>> secondPieces = second.HexEntities;
    first.HexEntities.clear();
    second.HexEntities.clear();
    TeleportStack(firstPieces, second);
    TeleportStack(secondPieces, first);
}

void TeleportTileSwapper::TeleportStack(const std::vector<Engine::Ref<HexEntity>>& pieces, TileEntity& target) {
    for (const auto& piece : pieces) {
        if (!piece) {
            continue;
        }
        // Placed before Push, while Count() is still the index of the next free slot.
        piece->GetTransform().SetLocalPosition(target.StackPosition(target.Count()));
        target.Push(*piece);
    }
}

void TeleportTileEntity::LateInitialize() {
    CountdownTileEntity::LateInitialize();
    // The id must be set by now, as it is the key under which the entity is filed.
    TeleportTileSwapper::Register(*this);
}

Engine::Tween TeleportTileEntity::Perform() {
    Restart();
    // Both blocks are taken at once, before the sequence starts, and the callback must release
    // them with the same keys.
    ShowCountBlocker.Block(ShowCountBlockKey::PerformSpinning);
    PlacingBlocker.Block(PlacingBlockKey::PerformSpinning);
    TileEffects::QueueCheck(*this);
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    if (filler) {
        sequence.Append(filler->FillTo(0, false));
    }
    sequence.AppendCallback([this] {
        // The pair is looked up when the callback runs, not when the sequence is built, so it
        // reflects the map at the moment of the swap.
        const TeleportTileSwapper::TeleportTilePair* pair = TeleportTileSwapper::Find(Id);
        // If both tiles swapped, the second swap would undo the first. The blocks below are lifted
        // in either case, also for a tile without a partner.
        if (IsActivator && pair && pair->Entity1 && pair->Entity2) {
            TeleportTileSwapper::Swap(Id);
            TileEffects::BurstOn(swapVfxPrefab, *pair->Entity1, SWAP_VFX_SECONDS);
            TileEffects::BurstOn(swapVfxPrefab, *pair->Entity2, SWAP_VFX_SECONDS);
            swapSfx.Play();
        }
        ShowCountBlocker.Unblock(ShowCountBlockKey::PerformSpinning);
        PlacingBlocker.Unblock(PlacingBlockKey::PerformSpinning);
    });
    return sequence;
}

void RegisterTeleportTile() {
    using Saved = TeleportTile::Saved;
    RegisterTileKind<TeleportTile, TeleportTileEntity>({
        .record = "Tavimo.Runtime.TileEntities.TeleportTileEntity.TeleportTile",
        .entity = "TeleportTileEntity",
        .prefab = "Teleport Tile Entity",
        .bind =
            [](TeleportTileEntity& entity, const TeleportTile& tile) {
                entity.Set(entity.NormalState());
                // Two tiles given the same id in the level form a pair.
                entity.Id = tile.id;
                BindTurns(entity, tile);
            },
        .stored = {Stored(&Saved::id, &TeleportTileEntity::Id),
                   Stored(&Saved::remainingTurns, &CountdownTileEntity::RemainingTurns,
                          &CountdownTileEntity::SetRemainingTurns)},
        .takesStacks = AlwaysTakesStacks<TeleportTile, Saved>,
    });
}

}  // namespace Tavimo::Runtime

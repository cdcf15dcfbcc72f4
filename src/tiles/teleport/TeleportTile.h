#pragma once

#include "board/level/Level.h"
#include "engine/audio/Audio.h"
#include "tiles/common/CountdownTileEntity.h"

#include <map>

namespace Tavimo::Runtime {

/// One of a pair of tiles with the same `id` whose stacks trade places every `turns` moves.
class TeleportTile : public Tile {
public:
    class Saved : public Tile::Saved {
    public:
        int id = 0;
        int remainingTurns = 0;
        DESCRIBE(Saved, (Tile::Saved), (id, remainingTurns))
    };

    int id = 0;
    int turns = 0;

    std::string Problem() const override;

    DESCRIBE(TeleportTile, (Tile), (id, turns))
};

class TeleportTileEntity;

/// The pairs of teleport tiles by key. It outlives boards, but only tiles of the current board count: a side whose
/// tile is gone is empty, and the next board's tiles take the entries over.
class TeleportTileSwapper {
public:
    struct TeleportTilePair {
        Engine::Ref<TeleportTileEntity> Entity1;
        Engine::Ref<TeleportTileEntity> Entity2;
    };

    /// The first tile of a key to arrive is the pair's activator; a third stays outside the pair.
    static void Register(TeleportTileEntity& entity);
    /// Trades the two stacks of pair `id`; nothing unless both sides hold a tile.
    static void Swap(int id);
    /// Pushes `pieces` onto `target`, bottom first, each put in its slot at once.
    static void TeleportStack(const std::vector<Engine::Ref<HexEntity>>& pieces, TileEntity& target);
    static const TeleportTilePair* Find(int id);

private:
    static std::map<int, TeleportTilePair>& TilesMapById();
};

/// A plain tile that counts moves; when its countdown runs out, the activator of the pair swaps the two stacks.
class TeleportTileEntity : public CountdownTileEntity, public IEndTurnAffected, public IRequireTutorial {
public:
    void LateInitialize() override;
    void OnEndTurn() override { CountDown(); }
    bool ShouldPerform() const override { return Due(); }
    Engine::Tween Perform() override;
    std::string TutorialKey() const override { return "TUT_TELEPORT_TILE"; }

    int Id = 0;
    bool IsActivator = false;

private:
    /// The flash on both tiles of a swap, and its sound.
    std::string swapVfxPrefab;
    Engine::Audio swapSfx;

    DESCRIBE(TeleportTileEntity, (CountdownTileEntity), (swapVfxPrefab, swapSfx))
};

void RegisterTeleportTile();

}  // namespace Tavimo::Runtime

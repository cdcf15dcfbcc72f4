#pragma once

#include "board/level/BoardSignals.h"
#include "board/level/Level.h"
#include "tiles/common/LockedTileEntity.h"

namespace Tavimo::Runtime {

/// A locked cell that opens when the level's score reaches `point`. It stores nothing: a restored level restores the
/// score first.
class PointTile : public Tile {
public:
    int point = 0;

    std::string Problem() const override;

    DESCRIBE(PointTile, (Tile), (point))
};

class PointTileEntity : public LockedTileEntity {
public:
    /// Open at once, without the effect, when the score already reaches `point`.
    void Set(int point);
    void Check(int score);
    int Point() const { return point; }
    using TileEntity::Set;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int point = 0;
    Engine::Subscription scoreSubscription;

    DESCRIBE(PointTileEntity, (LockedTileEntity), ())
};

void RegisterPointTile();

}  // namespace Tavimo::Runtime

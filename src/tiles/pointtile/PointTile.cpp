/*
 * Keeps a cell locked until the score reaches point. Set opens it at once when the score is
 * already there; later, each ScoreSignal goes to Check, which plays the unlock effect instead. The
 * subscription lasts only while the tile is enabled.
 */
#include "tiles/pointtile/PointTile.h"

#include "board/level/BoardParts.h"
#include "board/level/LevelManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/signals/Signals.h"
#include "engine/templates/Template.h"
#include "engine/ui/Label.h"
#include "tiles/common/TileKind.h"

#include <fmt/format.h>

namespace Tavimo::Runtime {

std::string PointTile::Problem() const {
    if (point < 0) {
        return fmt::format("point {} is below 0", point);
    }
    return {};
}

void PointTileEntity::OnEnable() {
    LockedTileEntity::OnEnable();
    scoreSubscription =
        Engine::Signals::Subscribe<ScoreSignal>(*this, [this](const ScoreSignal& signal) { Check(signal.score); });
}

void PointTileEntity::OnDisable() {
    scoreSubscription.Unsubscribe();
    LockedTileEntity::OnDisable();
}

void PointTileEntity::Set(int value) {
    point = value;
    if (text) {
        text->SetText(std::to_string(point));
    }
    const LevelManager* manager = LevelManager::Instance();
    // A point of 0 opens without a level manager; a positive one stays locked when there is none.
    SetOpen(point <= 0 || (manager && manager->Progress().Score() >= point));
    ShowLocked(!IsOpen());
}

void PointTileEntity::Check(int score) {
    // Unlocking() keeps further score signals from starting the effect again while it plays.
    if (score >= point && !IsOpen() && !Unlocking()) {
        UnlockEffect();
    }
}

// takesStacks sets the saved hex total against point: for 50, a total of 49 is locked and 50 is
// open.
void RegisterPointTile() {
    RegisterTileKind<PointTile, PointTileEntity>({
        .record = "Tavimo.Runtime.PointTile",
        .entity = "PointTileEntity",
        .prefab = "Point Tile Entity",
        .bind = [](PointTileEntity& entity, const PointTile& tile) { entity.Set(tile.point); },
        .takesStacks = [](const Level&, const Level::Saved& saved, const PointTile& tile,
                          const Tile::Saved&) { return saved.totalHexClaimed >= tile.point; },
    });
}

}  // namespace Tavimo::Runtime

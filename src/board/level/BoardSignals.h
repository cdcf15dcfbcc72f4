#pragma once

#include "board/data/HexColor.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/signals/ISignal.h"

namespace Tavimo::Runtime {

class TileEntity;

/// Sent on every level load, once the goals are set up and before the board is built: listeners find the old board
/// gone and the new one not yet there. One instance per board session, reused: copy what you need.
struct LevelSignal : ISignal {
    /// Pieces already cleared and moves already used: from stored progress or the undo snapshot, else 0.
    int score = 0;
    int move = 0;
    /// The level map's extent in grid cells.
    Engine::Vector2 bound{0, 0};
    bool isUndo = false;
    bool isPreviewRequirement = true;
};

/// Sent once per settled board: after the last clear pass and the end-of-turn actions.
struct BoardSignal : ISignal {};

/// A move was made (+1) or moves were granted (minus the count).
struct MoveSignal : ISignal {
    int deltaMove = 0;
    /// Below 0: apply `deltaMove`; otherwise set the count to this.
    int fixedMove = -1;
};

/// The new score, at most the target.
struct ScoreSignal : ISignal {
    int score = 0;
};

/// A run of pieces starts to clear on a tile. `timeEat` is how long the clear takes; the score bar's flight of a
/// hexagon starts from the tile.
struct StartEatSignal : ISignal {
    Engine::Ref<TileEntity> tileEntity;
    HexColor hexColor = HexColor::NONE;
    /// Pieces left below the cleared run.
    int startStackIndex = 0;
    int amount = 0;
    float timeEat = 0;
};

/// The ad-break notice shows: a dragged stack goes back and the board stops turning.
struct BreakSignal : ISignal {};

struct UnlockNoAdsTileSignal : ISignal {};

/// The boosters' counts or availability may have changed: a booster gift was claimed, or the board settled. The
/// booster buttons redraw on it.
struct PowerUpSignal : ISignal {};

/// The player retries the level. It has no fields and no sender.
struct RetrySignal : ISignal {};

}  // namespace Tavimo::Runtime

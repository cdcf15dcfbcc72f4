#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace Tavimo::Bot {

/// What a player sees of the board: each tile where it stands on the screen, whether it holds a stack, and the
/// colour and count shown on top; and each spawn box with the colour and count of its top run.
struct Stack {
    /// Window pixels.
    Engine::Vector2 screen{0, 0};
    /// World position, for telling neighbours apart by sight.
    Engine::Vector3 world{0, 0, 0};
    bool empty = true;
    /// A tile that takes a stack now: no cover, lock or feature on it, as a player sees.
    bool open = false;
    /// A stack that merges with its neighbours: none under glass, chains or boxes.
    bool loose = true;
    /// Something that the level's goals count and that clears beside it strike: a cover, a figure, a pond.
    bool goal = false;
    /// The colours whose clears beside a goal strike it, as its chains show; empty when any colour's does.
    std::vector<Engine::Color> strikes;
    Engine::Color top;
    int topCount = 0;
};

struct View {
    std::vector<Stack> tiles;
    std::vector<Stack> boxes;
};

struct Move {
    int box = 0;
    int tile = 0;
};

/// Reads the shown board of the level scene; empty when there is none.
View Look();

/// Looks one move ahead: every box with a stack on every open tile, scored by the pieces of the same top colour on
/// the tiles next to it, a run of ten or more counting double. A clear that strikes a goal beside it comes before
/// any other, and a run that grows beside a goal that its colour strikes counts double, so that the bot builds
/// towards the clears that the level needs. Free tiles with free neighbours win ties, so the board keeps room.
/// Nothing when no box or no open tile is left.
std::optional<Move> Choose(const View& view);

}  // namespace Tavimo::Bot

#pragma once

#include "board/data/HexColor.h"
#include "board/level/Spawn.h"

#include <memory>
#include <vector>

namespace Tavimo::Runtime {

class BoardEntity;

/// What the board session asks of the spawn area that its template makes on every load.
class ISpawnArea {
public:
    virtual ~ISpawnArea() = default;
    virtual void SetSpawn(std::shared_ptr<Spawn> spawn) = 0;
    /// Fills every box with a new stack.
    virtual void Execute() = 0;
    /// Fills box i with `hexColors[i]`, bottom first.
    virtual void Execute(const std::vector<std::vector<HexColor>>& hexColors) = 0;
    /// The colours of every box, bottom first.
    virtual std::vector<std::vector<HexColor>> ToColors() const = 0;
};

/// The scene's board view, told of each new board and spawn area.
class IBoardView {
public:
    virtual ~IBoardView() = default;
    virtual void Initialize(BoardEntity& board, ISpawnArea* spawner) = 0;
};

}  // namespace Tavimo::Runtime

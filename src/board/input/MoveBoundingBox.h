#pragma once

#include "board/input/IMouseInput.h"
#include "engine/audio/Audio.h"
#include "engine/core/Ref.h"
#include "engine/signals/Handlers.h"
#include "engine/tweens/Sequence.h"

#include <vector>

namespace Engine::World {
class Camera;
}

namespace Tavimo::Runtime {

class BoardEntity;
class BoundingBox;
class HexEntity;
class TileEntity;

/// Dragging a spawn box: the stack floats above the board under the finger, the free tile under it lights up, and
/// a release over a tile that can take it commits the move; anywhere else the box flies home. One instance serves
/// the whole run; it hears level loads, ad breaks and wins for as long as it lives.
class MoveBoundingBox : public IMouseInput {
public:
    /// The stack floats on this plane while dragged.
    static constexpr float DRAG_PLANE = 2;
    /// Corners of a hexagon this large around the finger's point find a tile when the point itself misses.
    static constexpr float CORNER_RADIUS = 0.57f;
    static constexpr float DROP_SECONDS = 0.2f;
    // The falling drop: each piece rises above its slot, then falls, the higher ones a little longer.
    static constexpr float FALL_RISE = 1;
    static constexpr float FALL_RISE_SECONDS = 0.1f;
    static constexpr float FALL_SECONDS = 0.15f;
    static constexpr float FALL_STAGGER = 0.05f;
    static constexpr float FALL_PAUSE_SECONDS = 0.1f;

    /// A drag is in progress.
    static inline bool isMoving = false;

    /// The box with pieces under the pointer, if any.
    static BoundingBox* Is(const Engine::World::Camera& camera, Engine::Vector2 pointer);
    static IMouseInput& Create(Engine::World::Camera& camera, BoundingBox& box, Engine::Audio fallSfx);
    static MoveBoundingBox& Shared();

    void OnMouseUp(Engine::Vector2 pointer) override;
    void OnUpdate(Engine::Vector2 pointer) override;
    void OnMouseDown(Engine::Vector2 pointer) override;
    void Revert() override;

    /// Commits the move at once and returns the drop animation.
    static Engine::Sequence CompleteMove(BoundingBox& box, TileEntity& tile);
    /// Blocks and queues the tile, then slides the pieces onto it.
    static Engine::Sequence Move(const std::vector<Engine::Ref<HexEntity>>& hexes, BoundingBox& box, TileEntity& tile);

    /// The tile a release at this board point would go to: the tile holding it, or else the last tile under a
    /// corner of the hexagon around it; null unless that tile is `Available`.
    static TileEntity* Candidate(const BoardEntity& board, Engine::Vector3 boardPoint);

    TileEntity* Highlighted() const { return tileEntityAvailable.Get(); }

private:
    MoveBoundingBox();
    void ClearHighlight();
    void Interrupt();

    Engine::Tracked owner;
    std::vector<Engine::Subscription> subscriptions;
    Engine::Ref<Engine::World::Camera> camera;
    Engine::Ref<BoundingBox> boundingBox;
    Engine::Ref<BoardEntity> boardEntity;
    Engine::Audio fallSfx;
    Engine::Ref<TileEntity> tileEntityAvailable;
};

}  // namespace Tavimo::Runtime

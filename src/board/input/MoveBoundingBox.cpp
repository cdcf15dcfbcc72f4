/*
 * Carries a stack from its spawn box to a board tile. Create binds the shared instance,
 * OnMouseDown starts the drag, and OnUpdate moves the box and remembers the tile a release would
 * use. OnMouseUp acts on that remembered tile, so it relies on an OnUpdate at the release position
 * just before it. CompleteMove hands the pieces over at once; the sequence from Move then catches
 * up on screen, unblocks the tile and checks the spawner. A break or a win clears isMoving
 * mid-press, which turns the rest of the press into a no-op apart from clearing the highlight.
 */
#include "board/input/MoveBoundingBox.h"

#include "board/input/BoundingBox.h"
#include "board/input/HexTransformer.h"
#include "board/level/BoardEntity.h"
#include "board/level/LevelManager.h"
#include "board/level/LevelNotices.h"
#include "board/pieces/HexEntity.h"
#include "board/pieces/Hexagon.h"
#include "board/spawner/SpawnerEntity.h"
#include "board/tiles/TileEntity.h"
#include "engine/scene/Transform.h"
#include "engine/signals/Signals.h"
#include "engine/tweens/Tweens.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics.h"
#include "framework/audio/IVibration.h"
#include "framework/services/Service.h"
#include "net/config/GameConfigs.h"

namespace Tavimo::Runtime {
namespace {

Brackwell::Runtime::IVibration& Vibration() {
    return Brackwell::Runtime::Service<Brackwell::Runtime::IVibration>::Impl();
}

}  // namespace

MoveBoundingBox::MoveBoundingBox() {
    // A new level only forgets the highlighted tile; the tile's state is not touched.
    subscriptions.push_back(
        Engine::Signals::Subscribe<LevelSignal>(owner, [this](const LevelSignal&) { tileEntityAvailable = nullptr; }));
    // The router still holds the gesture after a break, so the next OnUpdate finds isMoving false
    // and clears the highlight.
    subscriptions.push_back(Engine::Signals::Subscribe<BreakSignal>(owner, [this](const BreakSignal&) {
        if (isMoving && boundingBox) {
            boundingBox->Revert(true);
        }
        isMoving = false;
    }));
    subscriptions.push_back(LevelNotices::Won.Subscribe(owner, [this] {
        if (!isMoving) {
            return;
        }
        ClearHighlight();
        if (boundingBox) {
            // On a win the flight home is completed on the spot instead of being left to play.
            boundingBox->Revert(true).Complete();
        }
        isMoving = false;
    }));
}

MoveBoundingBox& MoveBoundingBox::Shared() {
    static MoveBoundingBox shared;
    return shared;
}

BoundingBox* MoveBoundingBox::Is(const Engine::World::Camera& camera, Engine::Vector2 pointer) {
    const auto hit = Engine::World::Physics::Raycast(camera.ScreenPointToRay(pointer));
    if (!hit || !hit->collider) {
        return nullptr;
    }
    // The collider may sit on a child of the box, hence the search through the parents. An empty
    // box counts as no hit, which lets the caller go on to its other checks.
    BoundingBox* box = hit->collider->GetObject().GetComponentInParent<BoundingBox>();
    return box && !box->Empty() ? box : nullptr;
}

// Rebinds the one shared instance to this press; the drag itself starts only in OnMouseDown.
// Without a level manager there is no board, so no tile is ever a candidate and a release sends
// the box home.
IMouseInput& MoveBoundingBox::Create(Engine::World::Camera& camera, BoundingBox& box, Engine::Audio fallSfx) {
    MoveBoundingBox& shared = Shared();
    shared.camera = &camera;
    shared.boundingBox = &box;
    shared.fallSfx = std::move(fallSfx);
    LevelManager* manager = LevelManager::Instance();
    shared.boardEntity = manager ? manager->GetBoardEntity() : nullptr;
    return shared;
}

void MoveBoundingBox::OnMouseDown(Engine::Vector2) {
    if (!boundingBox) {
        return;
    }
    isMoving = true;
    // Carried at full size whatever the spawner's scale.
    Engine::Object& box = boundingBox->GetObject();
    Engine::Object* parent = box.Parent();
    // With no parent, the local scale is the world scale, so setting it to 1 here gives full size;
    // the box then returns to its parent with its world placement kept.
    box.SetParent(nullptr, true);
    box.GetTransform().SetLocalScale(Engine::Vector3(1));
    box.SetParent(parent, true);
    // A flight home may still be running from an earlier drag and would compete with OnUpdate for
    // the box's position.
    Engine::Tweens::Kill(boundingBox->GetTransform());
}

void MoveBoundingBox::ClearHighlight() {
    if (TileEntity* tile = tileEntityAvailable.Get()) {
        tile->Set(tile->NormalState());
    }
    tileEntityAvailable = nullptr;
}

TileEntity* MoveBoundingBox::Candidate(const BoardEntity& board, Engine::Vector3 boardPoint) {
    TileEntity* tile = board[boardPoint];
    if (!tile) {
        // The loop does not stop at the first match: if two corners lie over tiles A and then B, B
        // is taken. Availability is tested only after the choice, so an occupied tile directly
        // under the point gives null rather than a neighbour.
        for (const Engine::Vector3& corner : Hexagon::Vertices(boardPoint, CORNER_RADIUS)) {
            if (TileEntity* under = board[corner]) {
                tile = under;
            }
        }
    }
    return tile && tile->Available() ? tile : nullptr;
}

void MoveBoundingBox::OnUpdate(Engine::Vector2 pointer) {
    if (!isMoving) {
        ClearHighlight();
        return;
    }
    if (!camera || !boundingBox) {
        return;
    }
    // The same pointer is cast onto two planes: the box is placed on the raised one, while the
    // tile is looked up where the ray meets the board at height 0.
    boundingBox->GetTransform().SetPosition(Hexagon::OxzRayCast(*camera, pointer, DRAG_PLANE));
    const Engine::Vector3 point = Hexagon::OxzRayCast(*camera, pointer, 0);
    // A highlighted tile can stop being available during the drag, so it is tested again each
    // frame.
    if (TileEntity* tile = tileEntityAvailable.Get(); tile && !tile->Available()) {
        ClearHighlight();
    }
    TileEntity* candidate = boardEntity ? Candidate(*boardEntity, point) : nullptr;
    // Same tile as last frame, or still none: no state needs to be set again.
    if (candidate == tileEntityAvailable.Get()) {
        return;
    }
    ClearHighlight();
    tileEntityAvailable = candidate;
    if (candidate) {
        candidate->Set(candidate->ActiveState());
    }
}

void MoveBoundingBox::OnMouseUp(Engine::Vector2) {
    if (!isMoving) {
        return;
    }
    isMoving = false;
    if (!boundingBox) {
        return;
    }
    TileEntity* tile = tileEntityAvailable.Get();
    // Last check before the commit; a tile that can no longer take the stack turns the release
    // into a return home.
    if (tile && !tile->Available()) {
        ClearHighlight();
        tile = nullptr;
    }
    if (!tile) {
        boundingBox->Revert(true);
        return;
    }
    tileEntityAvailable = nullptr;
    LevelManager* manager = LevelManager::Instance();
    if (manager) {
        // Must run before CompleteMove, while the pieces still belong to the box, so that the
        // saved state is the one before the move.
        manager->SaveToUndo();
    }
    CompleteMove(*boundingBox, *tile);
    MoveSignal move;
    move.deltaMove = 1;
    // Sent after the commit, so listeners already find the pieces on the tile, though the
    // animation has barely begun.
    Engine::Signals::Broadcast(move, manager);
}

void MoveBoundingBox::Revert() {
    Interrupt();
}

void MoveBoundingBox::Interrupt() {
    if (isMoving && boundingBox) {
        boundingBox->Revert(true);
    }
    isMoving = false;
}

Engine::Sequence MoveBoundingBox::CompleteMove(BoundingBox& box, TileEntity& tile) {
    // Taken as a copy, because the box's own list is emptied below and Move still needs the pieces
    // afterwards.
    const std::vector<Engine::Ref<HexEntity>> hexes = box.Entities();
    Brackwell::Runtime::Service<IHexTransformer>::Impl().OnBeforePlace(hexes, tile);
    LevelManager* manager = LevelManager::Instance();
    BoardEntity* board = manager ? manager->GetBoardEntity() : nullptr;
    for (const auto& hex : hexes) {
        if (HexEntity* piece = hex.Get()) {
            if (board) {
                // Keeping the world placement stops the piece from jumping; the local moves in
                // Move then start from where the finger let go.
                piece->GetObject().SetParent(&board->GetObject(), true);
            }
            tile.Push(*piece);
        }
    }
    if (board) {
        // Tiles that react to the end of a turn do so at the commit, without waiting for the drop
        // to finish.
        for (const auto& each : board->TileEntities) {
            if (auto* affected = dynamic_cast<IEndTurnAffected*>(each.Get())) {
                affected->OnEndTurn();
            }
        }
    }
    box.SetEntities({});
    tile.Set(tile.NormalState());
    box.SetColliderEnabled(false);
    Engine::Sequence sequence;
    sequence.SetLink(tile);
    sequence.Append(Move(hexes, box, tile));
    sequence.AppendCallback([] { Vibration().Light(); });
    return sequence;
}

// Expects the pieces to be on the tile already, since the slots are worked out from the count
// after the push. The blocks set here last until the final callback of the sequence.
Engine::Sequence MoveBoundingBox::Move(const std::vector<Engine::Ref<HexEntity>>& hexes, BoundingBox& box,
                                       TileEntity& tile) {
    tile.PlacingBlocker.Block(PlacingBlockKey::PlaceStack);
    tile.ShowCountBlocker.Block(ShowCountBlockKey::PlaceStack);
    if (LevelManager* manager = LevelManager::Instance()) {
        manager->QueueCheck(tile);
    }
    Engine::Sequence sequence;
    sequence.SetLink(tile);
    // The slot of the first new piece. With 2 pieces on the tile and 3 pushed, the count is 5 and
    // the base 2, so the new ones go to slots 2, 3 and 4.
    const int base = tile.Count() - static_cast<int>(hexes.size());
    Engine::Ref<BoundingBox> boxRef(box);
    // Runs later in the sliding mode, so it holds a reference that may have become empty by then.
    auto sendHome = [boxRef] {
        if (BoundingBox* home = boxRef.Get()) {
            home->HideTopCountImmediate();
            home->Revert(true).Complete();
        }
    };
    const auto config = Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig::Instance<InGameConfig>();
    Engine::Sequence drop;
    if (config && config->stackDropMode == InGameConfig::FALL) {
        // In the falling mode the box goes home at once and the pieces drop without it; in the
        // other mode it slides along with them and goes home after the drop.
        sendHome();
        for (size_t i = 0; i < hexes.size(); ++i) {
            HexEntity* piece = hexes[i].Get();
            if (!piece) {
                continue;
            }
            const Engine::Vector3 slot = tile.StackPosition(base + static_cast<int>(i));
            // All pieces start together and land one after another: with three, at 0.25, 0.30 and
            // 0.35 seconds, and the pause then ends the drop at 0.45.
            Engine::Sequence fall;
            fall.Append(
                Engine::Tweens::LocalMove(piece->GetTransform(), slot + Engine::UP * FALL_RISE, FALL_RISE_SECONDS));
            fall.Append(Engine::Tweens::LocalMove(piece->GetTransform(), slot,
                                                  FALL_SECONDS + FALL_STAGGER * static_cast<float>(i))
                            .SetEase(Engine::Ease::InQuart));
            // Each callback keeps its own copy of the sound, as a new press may replace the shared
            // one before the piece lands.
            fall.AppendCallback([sound = Shared().fallSfx] { sound.Play(); });
            drop.Join(fall);
        }
        drop.AppendInterval(FALL_PAUSE_SECONDS);
        sequence.Append(drop);
    } else {
        for (size_t i = 0; i < hexes.size(); ++i) {
            if (HexEntity* piece = hexes[i].Get()) {
                drop.Join(Engine::Tweens::LocalMove(piece->GetTransform(),
                                                    tile.StackPosition(base + static_cast<int>(i)), DROP_SECONDS));
            }
        }
        drop.Join(Engine::Tweens::Move(box.GetTransform(), tile.GetTransform().Position(), DROP_SECONDS));
        sequence.Append(drop);
        sequence.AppendCallback(sendHome);
    }
    // Called while the sequence is being built, not when it plays; only what it returns waits for
    // the drop.
    sequence.Append(Brackwell::Runtime::Service<IHexTransformer>::Impl().PerformTransformation(hexes, tile));
    Engine::Ref<TileEntity> tileRef(tile);
    sequence.AppendCallback([tileRef] {
        if (TileEntity* placed = tileRef.Get()) {
            placed->ShowCountBlocker.Unblock(ShowCountBlockKey::PlaceStack);
            placed->PlacingBlocker.Unblock(PlacingBlockKey::PlaceStack);
        }
        // Runs even if the tile is gone, so that the spawner is still checked.
        if (LevelManager* manager = LevelManager::Instance()) {
            if (auto* spawner = dynamic_cast<SpawnerEntity*>(manager->GetSpawnerEntity())) {
                spawner->CheckAndSpawn();
            }
        }
    });
    return sequence;
}

}  // namespace Tavimo::Runtime

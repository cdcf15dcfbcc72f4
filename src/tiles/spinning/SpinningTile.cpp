/*
 * Runs a device that passes the stacks of its six neighbours one place around the ring. OnEndTurn
 * counts down, ShouldPerform reports zero, and Perform refills the counter, moves the pieces
 * between the tiles' lists at once and returns the animation that catches up with them. Ring fixes
 * both the neighbours and the direction, so Perform has a single rule: take the stack of the next
 * place. Clockwise and the turn counts must be set before LateInitialize, which picks and fills
 * the dial from them.
 */
#include "tiles/spinning/SpinningTile.h"

#include "board/pieces/HexEntity.h"
#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "platform/Log.h"
#include "tiles/common/ReverseFiller.h"
#include "tiles/common/TileEffects.h"
#include "tiles/common/TileKind.h"
#include "tiles/reverse/ReverseTile.h"

#include <algorithm>

namespace Tavimo::Runtime {

std::string SpinningTile::Problem() const {
    return TurnsProblem(turns);
}

// A hand without a transform gives an empty delay, so Rotate can join the result without a check.
Engine::Tween SpinningDeviceHand::MoveOutside() {
    return hand ? Engine::Tweens::LocalMoveX(*hand, moveDistance, moveDuration).SetEase(moveOutsideEase)
                : Engine::Tween(Engine::Tweens::Delay(0));
}

Engine::Tween SpinningDeviceHand::MoveInside() {
    // The target is local x 0, so the hand's resting place has to be there.
    return hand ? Engine::Tweens::LocalMoveX(*hand, 0, moveDuration).SetEase(moveInsideEase)
                : Engine::Tween(Engine::Tweens::Delay(0));
}

Engine::Sequence SpinningDeviceModel::Rotate(bool clockwise) {
    Engine::Transform& model = GetTransform();
    // A turn still running is finished before the yaw is read; otherwise the new turn would start
    // from a halfway angle and the device would no longer rest on steps of 60 degrees. SetTarget
    // below ties this sequence to the same model, so the next call can find it.
    Engine::Tweens::Complete(model);
    const float yaw = model.LocalEulerAngles().y;
    Engine::Sequence out;
    Engine::Sequence in;
    for (const auto& hand : hands) {
        if (hand) {
            out.Join(hand->MoveOutside());
            in.Join(hand->MoveInside());
        }
    }
    Engine::Sequence sequence;
    sequence.SetTarget(model);
    sequence.AppendInterval(delayMoveOutside);
    sequence.Append(out);
    sequence.AppendInterval(delayRotate);
    sequence.AppendCallback([this] { movingSound.Play(); });
    // From a yaw of 120 the device ends at 180 clockwise and at 60 the other way.
    sequence.Append(Engine::Tweens::LocalRotate(model, {0, yaw + (clockwise ? 60.0f : -60.0f), 0}, rotateDuration)
                        .SetEase(rotateEase));
    sequence.AppendInterval(delayMoveInside);
    sequence.Append(in);
    return sequence;
}

// Shows the dial that matches the direction, hides the other, and keeps the shown one for later
// turns.
void SpinningTileEntity::LateInitialize() {
    TileEntity::LateInitialize();
    if (clockwiseFiller) {
        clockwiseFiller->GetObject().SetActive(Clockwise);
    }
    if (counterClockwiseFiller) {
        counterClockwiseFiller->GetObject().SetActive(!Clockwise);
    }
    activeFiller = Clockwise ? clockwiseFiller.Get() : counterClockwiseFiller.Get();
    if (activeFiller) {
        activeFiller->SetSteps(Turns);
        // With 5 turns and 2 remaining the dial starts at 3. Completing the tween puts it there
        // without an animation.
        activeFiller->FillTo(Turns - RemainingTurns, false).Complete();
    }
}

void SpinningTileEntity::OnEndTurn() {
    // The count stops at zero, so the dial is never asked for more than Turns steps.
    RemainingTurns = std::max(0, RemainingTurns - 1);
    if (activeFiller) {
        fillTween = activeFiller->FillTo(Turns - RemainingTurns, false);
    }
}

std::vector<TileEntity*> SpinningTileEntity::Ring() const {
    std::vector<Engine::Vector2Int> offsets(Offset2.begin(), Offset2.end());
    // Neighbour offsets depend on the column's parity. The absolute value matters because -3 % 2
    // is -1 in C++, which would take an odd column for an even one.
    if (std::abs(Coordinates.x) % 2 == 1) {
        offsets.assign(Offset1.begin(), Offset1.end());
    }
    // Reversing the list is what reverses the travel, as Perform takes from the following place in
    // both cases.
    if (Clockwise) {
        std::reverse(offsets.begin(), offsets.end());
    }
    std::vector<TileEntity*> ring;
    for (const Engine::Vector2Int& offset : offsets) {
        const Engine::Vector2Int cell = Coordinates + offset;
        const auto found =
            std::find_if(TileLinks.begin(), TileLinks.end(),
                         [cell](const Engine::Ref<TileEntity>& link) { return link && link->Coordinates == cell; });
        // One missing neighbour voids the whole ring, so stacks are never passed across a gap.
        if (found == TileLinks.end()) {
            return {};
        }
        ring.push_back(found->Get());
    }
    return ring;
}

Engine::Tween SpinningTileEntity::Perform() {
    // Refilled before the ring is checked, so a device that cannot turn waits a full period before
    // it is due again.
    RemainingTurns = Turns;
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    const std::vector<TileEntity*> ring = Ring();
    if (ring.empty()) {
        // A device at the board's edge has nothing to turn: it counts on, and the ring only empties.
        Platform::Log::Warning("{} lacks a neighbour on its ring and does not turn", Name());
        if (activeFiller) {
            sequence.Append(activeFiller->FillTo(0, false));
        }
        return sequence;
    }
    // Covers the linked tiles whether or not they are in the ring; the callback at the end
    // unblocks the same set.
    for (const auto& link : TileLinks) {
        if (link) {
            link->ShowCountBlocker.Block(ShowCountBlockKey::PerformSpinning);
        }
    }
    // All six stacks are copied before any is cleared. Without the copy, place 0 would be
    // overwritten before place 5 came to read it.
    std::vector<std::vector<Engine::Ref<HexEntity>>> snapshot;
    for (TileEntity* tile : ring) {
        snapshot.push_back(tile->HexEntities);
    }
    Engine::Sequence moves;
    for (size_t i = 0; i < ring.size(); ++i) {
        TileEntity& tile = *ring[i];
        tile.HexEntities.clear();
        tile.PlacingBlocker.Block(PlacingBlockKey::PerformSpinning);
        TileEffects::QueueCheck(tile);
        // Place 0 receives the stack of place 1, and place 5 wraps around to that of place 0.
        for (const auto& piece : snapshot[(i + 1) % ring.size()]) {
            if (!piece) {
                continue;
            }
            // Must be read before Push: Count() is then the index of the free slot, 0 for the
            // first piece and 1 for the second. Missing pieces are skipped, so the stack closes
            // up.
            const Engine::Vector3 slot = TileEffects::SlotWorld(tile, tile.Count());
            tile.Push(*piece);
            moves.Join(Engine::Tweens::Move(piece->GetTransform(), slot, moveDuration).SetEase(moveEase));
        }
    }
    // The pointers in ring are compared but not followed. Tiles are reached through the links,
    // which are tested first, in case one has gone during the animation.
    moves.AppendCallback([this, ring] {
        for (const auto& link : TileLinks) {
            if (link && std::find(ring.begin(), ring.end(), link.Get()) != ring.end()) {
                link->PlacingBlocker.Unblock(PlacingBlockKey::PerformSpinning);
            }
        }
        for (const auto& link : TileLinks) {
            if (link) {
                link->ShowCountBlocker.Unblock(ShowCountBlockKey::PerformSpinning);
            }
        }
    });
    sequence.AppendInterval(START_DELAY);
    if (activeFiller) {
        sequence.Append(activeFiller->FillTo(0, false));
    }
    // Insert uses times from the start of the sequence. With the default values the stacks travel
    // from 0.7 s to 1.0 s, while the device starts at 0.4 s, puts its hands out, and turns from
    // 0.8 s to 1.1 s.
    sequence.Insert(START_DELAY + delayMoveTile, moves);
    if (spinningDeviceModel) {
        sequence.Insert(START_DELAY, spinningDeviceModel->Rotate(Clockwise));
    }
    return sequence;
}

void RegisterSpinningTile() {
    Engine::Types::Component<SpinningDeviceModel>("SpinningDeviceModel");
    Engine::Types::Component<SpinningDeviceHand>("SpinningDeviceHand");
    RegisterTileKind<SpinningTile, SpinningTileEntity>({
        .record = "Tavimo.Runtime.SpinningTile",
        .entity = "SpinningTileEntity",
        .prefab = "Spinning Tile Entity",
        .bind =
            [](SpinningTileEntity& entity, const SpinningTile& tile) {
                entity.Set(entity.NormalState());
                entity.Clockwise = tile.clockwise;
                entity.Turns = tile.turns;
                // A new device starts with a full period; the stored field below carries the count
                // of a game in progress.
                entity.RemainingTurns = tile.turns;
            },
        .stored = {Stored(&SpinningTile::Saved::RemainingTurns, &SpinningTileEntity::RemainingTurns)},
    });
}

}  // namespace Tavimo::Runtime

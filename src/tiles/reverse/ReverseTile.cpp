/*
 * Validates turn periods and flips a stack when its countdown is due. Perform reverses the list of
 * pieces straight away and returns a sequence that only moves the transforms to match, so board
 * logic meets the new order before anything moves on screen. Placing is blocked from the call
 * until the closing callback, and the count display from partway through the sequence.
 */
#include "tiles/reverse/ReverseTile.h"

#include "board/pieces/HexEntity.h"
#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "tiles/common/ReverseFiller.h"
#include "tiles/common/TileEffects.h"
#include "tiles/common/TileKind.h"

#include <fmt/format.h>

namespace Tavimo::Runtime {

/// Periods longer than this are a typing slip in a level file.
constexpr int MAX_TURNS = 99;

// Returns an empty text for an accepted period: 1 and 99 pass, 0 and 100 are refused.
std::string TurnsProblem(int turns) {
    if (turns < 1 || turns > MAX_TURNS) {
        return fmt::format("turns {} is outside 1..{}", turns, MAX_TURNS);
    }
    return {};
}

std::string ReverseTile::Problem() const {
    return TurnsProblem(turns);
}

Engine::Tween ReverseTileEntity::Perform() {
    // The restart comes before the empty check, so a tile without a stack also begins a new
    // period.
    Restart();
    Engine::Sequence sequence;
    sequence.SetLink(*this);
    if (Empty()) {
        if (filler) {
            sequence.Append(filler->FillTo(0, false));
        }
        return sequence;
    }
    std::vector<Engine::Ref<HexEntity>> pieces(HexEntities.rbegin(), HexEntities.rend());
    HexEntities = pieces;
    // Blocked after the empty return above, because that path has no callback to unblock it.
    PlacingBlocker.Block(PlacingBlockKey::PerformReverse);
    TileEffects::QueueCheck(*this);

    sequence.AppendInterval(START_DELAY);
    if (filler) {
        sequence.Append(filler->FillTo(0, false));
    }
    sequence.AppendCallback([this] { ShowCountBlocker.Block(ShowCountBlockKey::PerformReverse); });
    sequence.AppendInterval(HIDE_DELAY);
    sequence.AppendCallback([this] { impactSfx.Play(); });
    Engine::Sequence jumps;
    // The jump grows with the stack: with the default settings five pieces give 1 + 1 * 5 = 6.
    const float power = jumpPowerAdditive + jumpPowerFactor * static_cast<float>(pieces.size());
    // The index doubles as the slot, so a missing piece leaves a gap and does not shift those
    // after it.
    for (size_t index = 0; index < HexEntities.size(); ++index) {
        HexEntity* piece = HexEntities[index].Get();
        if (!piece) {
            continue;
        }
        Engine::Transform& moving = piece->GetTransform();
        Engine::Sequence one;
        one.Append(Engine::Tweens::Jump(moving, TileEffects::SlotWorld(*this, static_cast<int>(index)), power, 1,
                                        jumpDuration));
        // With a jump of 0.5 s the turn starts at 0.1 s and ends at 0.4 s, before the landing.
        one.Insert(jumpDuration * 0.2f,
                   Engine::Tweens::LocalRotate(moving, Engine::Vector3(180, 0, 0), jumpDuration * 0.6f));
        // The callback keeps a reference it can test, since the piece may be gone by the time it
        // lands.
        Engine::Ref<HexEntity> held(piece);
        one.AppendCallback([held] {
            if (held) {
                held->GetTransform().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
            }
        });
        jumps.Join(one);
    }
    sequence.Append(jumps);
    sequence.AppendCallback([this] {
        PlacingBlocker.Unblock(PlacingBlockKey::PerformReverse);
        ShowCountBlocker.Unblock(ShowCountBlockKey::PerformReverse);
    });
    return sequence;
}

void RegisterReverseTile() {
    RegisterTileKind<ReverseTile, ReverseTileEntity>({
        .record = "Tavimo.Runtime.ReverseTile",
        .entity = "ReverseTileEntity",
        .prefab = "Reverse Tile Entity",
        .bind = BindTurns<ReverseTile>,
        .stored = {Stored(&ReverseTile::Saved::RemainingTurns, &CountdownTileEntity::RemainingTurns,
                          &CountdownTileEntity::SetRemainingTurns)},
        .takesStacks = AlwaysTakesStacks<ReverseTile, ReverseTile::Saved>,
    });
}

}  // namespace Tavimo::Runtime

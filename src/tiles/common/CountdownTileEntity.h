#pragma once

#include "board/tiles/TileEntity.h"
#include "engine/records/Json.h"
#include "engine/scene/Transform.h"

namespace Tavimo::Runtime {

class ReverseFiller;

/// A plain tile that acts every `Turns` moves, with a badge beside its stack whose ring fills as the moves pass. The
/// badge hides while the count label is held hidden and catches up, with a pulse, when it shows again.
///
/// The kinds say how they act; this class only counts. It is not an `IEndTurnAffected` itself, so that a kind may be
/// an ordered one.
class CountdownTileEntity : public TileEntity {
public:
    void LateInitialize() override;

    int Turns() const { return turns; }
    int RemainingTurns() const { return remainingTurns; }
    void SetTurns(int value);
    void SetRemainingTurns(int value) { remainingTurns = value; }

protected:
    void OnCreate() override;

    /// One move has passed; the ring moves now unless the label is held.
    void CountDown();
    bool Due() const { return remainingTurns <= 0; }
    /// Starts the next period.
    void Restart() { remainingTurns = turns; }
    int Passed() const { return turns - remainingTurns; }

    Engine::Ref<Engine::Object> icon;
    Engine::Ref<ReverseFiller> filler;

private:
    int turns = 1;
    int remainingTurns = 1;

    DESCRIBE(CountdownTileEntity, (TileEntity), (icon, filler))
};

/// Binds a kind's record whose member `turns` is its period: the countdown starts full.
template <class Record>
void BindTurns(CountdownTileEntity& entity, const Record& tile) {
    entity.SetTurns(tile.turns);
    entity.SetRemainingTurns(tile.turns);
}

}  // namespace Tavimo::Runtime

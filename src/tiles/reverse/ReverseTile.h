#pragma once

#include "board/level/Level.h"
#include "engine/audio/Audio.h"
#include "tiles/common/CountdownTileEntity.h"

namespace Tavimo::Runtime {

/// A plain tile that turns its stack upside down every `turns` moves.
class ReverseTile : public Tile {
public:
    class Saved : public Tile::Saved {
    public:
        int RemainingTurns = 0;
        DESCRIBE(Saved, (Tile::Saved), (RemainingTurns))
    };

    int turns = 0;

    std::string Problem() const override;

    DESCRIBE(ReverseTile, (Tile), (turns))
};

/// Flips its stack when its countdown has run out: the pieces change order at once, and on screen each jumps to its
/// new slot with a somersault. It acts after the other end-of-turn tiles, so the flip sees the board they left.
class ReverseTileEntity : public CountdownTileEntity, public IOrderedEndTurnAffected, public IRequireTutorial {
public:
    static constexpr int PRIORITY = 2;
    static constexpr float START_DELAY = 0.3f;
    static constexpr float HIDE_DELAY = 0.1f;

    int Priority() const override { return PRIORITY; }
    void OnEndTurn() override { CountDown(); }
    bool ShouldPerform() const override { return Due(); }
    Engine::Tween Perform() override;
    std::string TutorialKey() const override { return "TUT_REVERSE_TILE"; }

private:
    float jumpPowerFactor = 1;
    float jumpPowerAdditive = 1;
    float jumpDuration = 0.5f;
    Engine::Audio impactSfx;

    DESCRIBE(ReverseTileEntity, (CountdownTileEntity), (jumpPowerFactor, jumpPowerAdditive, jumpDuration, impactSfx))
};

void RegisterReverseTile();

/// The rule of the kinds with a period of moves: at least one.
std::string TurnsProblem(int turns);

}  // namespace Tavimo::Runtime

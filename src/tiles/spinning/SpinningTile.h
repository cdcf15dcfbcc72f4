#pragma once

#include "board/level/Level.h"
#include "board/tiles/TileEntity.h"
#include "engine/audio/Audio.h"
#include "engine/tweens/Ease.h"

#include <array>
#include <vector>

namespace Tavimo::Runtime {

class ReverseFiller;

/// A device that never holds a stack and every `turns` moves passes the stacks of its six neighbours one place on
/// around the ring, `clockwise` or not.
class SpinningTile : public Tile {
public:
    class Saved : public Tile::Saved {
    public:
        int RemainingTurns = 0;
        DESCRIBE(Saved, (Tile::Saved), (RemainingTurns))
    };

    bool clockwise = true;
    int turns = 0;

    std::string Problem() const override;

    DESCRIBE(SpinningTile, (Tile), (clockwise, turns))
};

/// A gripping part of the device: out along its x while the device turns.
class SpinningDeviceHand : public Engine::Component {
public:
    Engine::Tween MoveInside();
    Engine::Tween MoveOutside();

private:
    Engine::Ref<Engine::Transform> hand;
    float moveDistance = 0.05f;
    float moveDuration = 0.2f;
    Engine::Ease moveInsideEase = Engine::Ease::InQuad;
    Engine::Ease moveOutsideEase = Engine::Ease::OutQuad;

    DESCRIBE(SpinningDeviceHand, (), (hand, moveDistance, moveDuration, moveInsideEase, moveOutsideEase))
};

/// The turning device: hands out, a sixth of a turn, hands in.
class SpinningDeviceModel : public Engine::Component {
public:
    Engine::Sequence Rotate(bool clockwise);

private:
    float rotateDuration = 0.3f;
    float delayMoveOutside = 0.1f;
    float delayRotate = 0.1f;
    float delayMoveInside = 0.1f;
    Engine::Ease rotateEase = Engine::Ease::OutBack;
    std::vector<Engine::Ref<SpinningDeviceHand>> hands;
    Engine::Audio movingSound;

    DESCRIBE(SpinningDeviceModel, (),
             (rotateDuration, delayMoveOutside, delayRotate, delayMoveInside, rotateEase, hands, movingSound))
};

class SpinningTileEntity : public TileEntity, public IEndTurnAffected, public ILockableTile, public IRequireTutorial {
public:
    /// The six ring neighbours, in ring order, of a tile in an odd and an even column.
    static constexpr std::array<Engine::Vector2Int, 6> Offset1 = {
        {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {0, 1}}};
    static constexpr std::array<Engine::Vector2Int, 6> Offset2 = {{{1, 1}, {1, 0}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}}};
    static constexpr float START_DELAY = 0.4f;

    bool Available() const override { return false; }
    bool Swappable() const override { return false; }
    bool ShouldShowCount() const override { return false; }
    void LateInitialize() override;
    void OnEndTurn() override;
    bool ShouldPerform() const override { return RemainingTurns <= 0; }
    Engine::Tween Perform() override;
    bool IsOpen() const override { return false; }
    std::string TutorialKey() const override { return "TUT_SPINNING_TILE"; }

    /// The six neighbours in the order stacks travel; empty when a ring place has no linked tile.
    std::vector<TileEntity*> Ring() const;

    bool Clockwise = true;
    int Turns = 1;
    int RemainingTurns = 1;

private:
    Engine::Ref<SpinningDeviceModel> spinningDeviceModel;
    float delayMoveTile = 0.3f;
    float moveDuration = 0.3f;
    Engine::Ease moveEase = Engine::Ease::Linear;
    Engine::Ref<ReverseFiller> clockwiseFiller;
    Engine::Ref<ReverseFiller> counterClockwiseFiller;
    ReverseFiller* activeFiller = nullptr;
    Engine::Tween fillTween;

    DESCRIBE(SpinningTileEntity, (TileEntity),
             (spinningDeviceModel, delayMoveTile, moveDuration, moveEase, clockwiseFiller, counterClockwiseFiller))
};

void RegisterSpinningTile();

}  // namespace Tavimo::Runtime

#pragma once

#include "board/level/Level.h"
#include "board/tiles/TileEntity.h"
#include "board/view/RequirementVisuals.h"
#include "engine/audio/Audio.h"
#include "engine/records/Json.h"
#include "engine/signals/Signals.h"
#include "tiles/common/TileGoal.h"

#include <string>

namespace Tavimo::Runtime {

/// The level record of a payout kind: the chance `coinRate`, from 0 to 1, that a strike pays coins.
class PayoutTile : public Tile {
public:
    float coinRate = 0;

    std::string Problem() const override;

    DESCRIBE(PayoutTile, (Tile), (coinRate))
};

/// A permanent feature of the board (the pond, the portal) that never holds a stack and is never used up. Each clear
/// on a linked tile strikes it, whatever the colour, and each strike pays out: with the chance `CoinRate` a handful
/// of coins that fly to the coin counter, otherwise one unit of the kind's goal, which flies to its goal counter.
class PayoutTileEntity : public TileEntity, public IObjective, public IRequireTutorial {
public:
    static constexpr float POP_FROM = -0.25f;
    static constexpr float POP_TO = 2.0f;
    static constexpr float POP_SECONDS = 0.5f;
    static constexpr float BURST_SECONDS = 3.0f;

    bool Available() const override { return false; }
    bool Swappable() const override { return false; }
    bool ShouldShowCount() const override { return false; }
    bool Alive() const override { return true; }
    Engine::Tween Impact(HexColor color) override;

    float CoinRate = 0;

protected:
    /// Broadcasts the kind's goal signal for this tile.
    virtual void SendGoalSignal() = 0;
    /// The reason written with the coins, as "InGame_PondTile".
    virtual std::string CoinReason() const = 0;

private:
    /// Credits the coins now; the coin counter shows them when the coin lands.
    void PayCoins();

    std::string coinPrefab;
    float delay = 0.5f;
    int coinMin = 10;
    int coinMax = 20;
    std::string impactVfxPrefab;
    Engine::Audio impactGemSfx;
    Engine::Audio impactCoinSfx;

    DESCRIBE(PayoutTileEntity, (TileEntity),
             (coinPrefab, delay, coinMin, coinMax, impactVfxPrefab, impactGemSfx, impactCoinSfx))
};

/// A token of a goal that pops out of `tile`, hovers, and flies along the curved path to `target`, where it is
/// destroyed; the flight of the pond's axes and the portal's gems to their counters.
Engine::Sequence PopAndFly(TileEntity& tile, const std::string& tokenPrefab, float hover, Engine::Vector3 target);

/// What tells one payout kind from another besides its goal.
struct PayoutNames {
    const char* tutorialKey;
    /// The reason written with the coins, as "InGame_PondTile".
    const char* coinReason;
};

/// A payout kind whose goal counts the hit signals `Signal`.
template <class Signal, const PayoutNames& Names>
class PayoutTileEntityOf : public PayoutTileEntity {
public:
    std::string TutorialKey() const override { return Names.tutorialKey; }

protected:
    void SendGoalSignal() override { Engine::Signals::Broadcast(Signal(1, this), this); }
    std::string CoinReason() const override { return Names.coinReason; }

    DESCRIBE(PayoutTileEntityOf, (PayoutTileEntity), ())
};

/// How long a payout's token hovers over its tile before it flies to the goal's counter.
inline constexpr float TOKEN_HOVER_SECONDS = 1.0f;

/// A payout kind's goal flight: the token itself (the template `Token`) pops out of the struck tile and flies in.
template <class Signal, const char* Token>
Engine::Tween FlyToken(const Signal& hit, Engine::Vector3 target, const TileGoalNames& /*names*/) {
    TileEntity* tile = hit.GetTileEntity();
    return tile ? PopAndFly(*tile, Token, TOKEN_HOVER_SECONDS, target) : Engine::Sequence();
}

}  // namespace Tavimo::Runtime

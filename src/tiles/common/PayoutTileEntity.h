#pragma once

#include "board/tiles/TileEntity.h"
#include "engine/audio/Audio.h"
#include "engine/records/Json.h"

#include <string>

namespace Tavimo::Runtime {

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

}  // namespace Tavimo::Runtime

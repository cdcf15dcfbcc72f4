#pragma once

#include <string>

namespace Engine {
class Transform;
}

namespace Tavimo::Runtime {

class NoTileShop;

/// What tile kinds buy and earn: the coins that open an ad tile, the coins that a payout tile pays, and the notice
/// that a rewarded video could not be shown. The shop registers its own; the board never reaches the coins itself.
class ITileShop {
public:
    using DefaultService = NoTileShop;

    virtual ~ITileShop() = default;
    /// Spends `price` coins for `where` and moves the coin counters; false, having offered the player more coins,
    /// when there are too few.
    virtual bool Spend(int price, const std::string& where) = 0;
    /// Gives the player `amount` coins for `reason`. The counters move only when `CoinsLanded` says so.
    virtual void Give(int amount, const std::string& reason) = 0;
    /// The coin counter on screen, where won coins fly; none when the scene shows none.
    virtual Engine::Transform* CoinCounter() = 0;
    /// The coins given last have reached the counter.
    virtual void CoinsLanded() = 0;
    /// A rewarded video asked for by a tile could not be shown.
    virtual void VideoFailed() = 0;
};

/// Before the shop registers its own there is no purse: nothing can be bought, and no coin is paid.
class NoTileShop : public ITileShop {
public:
    bool Spend(int, const std::string&) override { return false; }
    void Give(int, const std::string&) override {}
    Engine::Transform* CoinCounter() override { return nullptr; }
    void CoinsLanded() override {}
    void VideoFailed() override {}
};

}  // namespace Tavimo::Runtime

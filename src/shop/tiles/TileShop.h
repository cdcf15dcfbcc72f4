#pragma once

#include "board/tiles/ITileShop.h"

namespace Tavimo::Runtime {

/// The tile kinds' purse over the player's coins: a shortfall opens the shop, a failed video shows the ad notice.
class TileShop : public ITileShop {
public:
    bool Spend(int price, const std::string& where) override;
    void Give(int amount, const std::string& reason) override;
    Engine::Transform* CoinCounter() override;
    void CoinsLanded() override;
    void VideoFailed() override;
};

}  // namespace Tavimo::Runtime

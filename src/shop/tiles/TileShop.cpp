/*
 * Links the tile kinds to the coin manager, the shop and the ad notice. Spend calls OnCoinChange
 * itself, while Give only claims the gift and CoinsLanded makes that call separately.
 */
#include "shop/tiles/TileShop.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "framework/services/Service.h"
#include "rewards/coins/CoinBar.h"
#include "rewards/coins/ICoinManager.h"
#include "rewards/gifts/CoinGift.h"
#include "shop/ads/AdNotify.h"
#include "shop/ui/UIShop.h"

namespace Tavimo::Runtime {

bool TileShop::Spend(int price, const std::string& where) {
    auto& coins = Brackwell::Runtime::Service<ICoinManager>::Impl();
    // On a refusal OnCoinChange is skipped, and false tells the caller that the price was not
    // paid.
    if (!coins.CheckAndSpendCoin(price, where)) {
        UIShop::Open();
        return false;
    }
    coins.OnCoinChange();
    return true;
}

void TileShop::Give(int amount, const std::string& reason) {
    CoinGift(amount).ClaimGift(reason);
}

Engine::Transform* TileShop::CoinCounter() {
    auto* counter = Engine::Scene::Find<CoinBar>();
    // Null when the scene has no CoinBar.
    return counter ? &counter->GetTransform() : nullptr;
}

void TileShop::CoinsLanded() {
    Brackwell::Runtime::Service<ICoinManager>::Impl().OnCoinChange();
}

void TileShop::VideoFailed() {
    AdNotify::Notify();
}

}  // namespace Tavimo::Runtime

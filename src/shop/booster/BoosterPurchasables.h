#pragma once

#include "rewards/gifts/PowerUpGift.h"
#include "shop/iap/IPurchasable.h"

#include <memory>
#include <string>

namespace Tavimo::Runtime {

/// A number of one booster, sold by one of three means. Made by the booster offer for one showing and never kept;
/// each grants through `AddGift`: the gift claimed under the place of purchase, then the booster popup hidden (when it
/// is up) before the reward shows.
class BoosterPurchasable : public IPurchasable {
public:
    BoosterPurchasable() = default;
    BoosterPurchasable(std::shared_ptr<Reward::PowerUpGift> gift, std::string where)
        : gift(std::move(gift)), where(std::move(where)) {}

    const std::shared_ptr<Reward::PowerUpGift>& Gift() const { return gift; }
    const std::string& Where() const { return where; }

protected:
    void AddGift(const std::string& reason);

    std::shared_ptr<Reward::PowerUpGift> gift;
    std::string where;

    DESCRIBE(BoosterPurchasable, (IPurchasable), ())
};

/// For a rewarded ad; granted when the ad has been watched to its end.
class BoosterAds : public BoosterPurchasable {
public:
    using BoosterPurchasable::BoosterPurchasable;
    void OnPurchase() override;

    DESCRIBE(BoosterAds, (BoosterPurchasable), ())
};

/// For coins, at once; without enough coins it opens the shop and spends nothing.
class BoosterCoin : public BoosterPurchasable {
public:
    BoosterCoin() = default;
    BoosterCoin(std::shared_ptr<Reward::PowerUpGift> gift, int price, std::string where)
        : BoosterPurchasable(std::move(gift), std::move(where)), price(price) {}
    void OnPurchase() override;
    int Price() const { return price; }

private:
    int price = 0;

    DESCRIBE(BoosterCoin, (BoosterPurchasable), ())
};

/// A store pack of several.
class BoosterIap : public BoosterPurchasable {
public:
    BoosterIap() = default;
    BoosterIap(std::shared_ptr<Reward::PowerUpGift> gift, std::string productId, std::string where)
        : BoosterPurchasable(std::move(gift), std::move(where)), productId(std::move(productId)) {}
    void OnPurchase() override;
    void OnReceived(const std::string& product) override;
    const std::string& ProductId() const { return productId; }

private:
    std::string productId;

    DESCRIBE(BoosterIap, (BoosterPurchasable), ())
};

}  // namespace Tavimo::Runtime

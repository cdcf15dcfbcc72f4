#pragma once

#include "rewards/gifts/CoinGift.h"
#include "rewards/gifts/HeartGifts.h"
#include "shop/IAPPackConfigUtility.h"
#include "shop/iap/IPurchasable.h"
#include "shop/iap/PackRewards.h"
#include "shop/iap/UIPurchasable.h"

#include <memory>
#include <optional>
#include <string>

namespace Tavimo::Runtime {

/// A pack sold through the store for one product id. Its purchase goes to `IAPManager`, which calls `OnReceived`
/// with the delivered id; every pack ignores ids other than its own.
class StorePack : public IPurchasable {
public:
    virtual std::string ProductId() const = 0;
    void OnPurchase() override;

    /// The place of purchase: "shop" unless the template says otherwise.
    std::string where = "shop";

    /// "PurchaseInGame" when `where` contains "ingame" (lower case only), else "PurchaseInShop".
    std::string ReasonUnlessInGame() const;
    /// "PurchaseInShop" when `where` contains "shop", else "PurchaseInGame".
    std::string ReasonUnlessShop() const;

protected:
    DESCRIBE(StorePack, (IPurchasable), (where))
};

/// A store pack whose contents are a pack text of the remote configuration, read once for the life of the object.
class ConfiguredPack : public StorePack {
public:
    using GiftMap = RemoteConfig::IAPPackConfigUtility::GiftMap;

    /// Every kind, those the text lacks at 0.
    const GiftMap& GiftConfig() const;
    /// The amount of one kind; 0 when the text lacks it.
    int Amount(std::type_index kind) const;
    /// Coins, infinite lives, hammer, swap, refresh and undo, in that order, each only above 0.
    PackRewards::Gifts GiftsToGrant() const;

protected:
    virtual std::string ConfigText() const = 0;

private:
    mutable std::optional<GiftMap> giftConfig;

    DESCRIBE(ConfiguredPack, (StorePack), ())
};

/// Coins; the template picks the product and the amount. Always offered.
class CoinPack : public StorePack {
public:
    std::string ProductId() const override { return product; }
    void OnReceived(const std::string& productId) override;

    std::string product = "c_coin_pack_2";
    std::shared_ptr<CoinGift> coinGift = std::make_shared<CoinGift>();
    std::string itemId = "coin_pack";
    bool showTag = false;
    std::string tagName;

    DESCRIBE(CoinPack, (StorePack), (product, coinGift, itemId, showTag, tagName))
};

/// Minutes of infinite lives; the template picks the product and the minutes. Always offered.
class HeartPack : public StorePack {
public:
    std::string ProductId() const override { return product; }
    void OnReceived(const std::string& productId) override;

    std::string product = "c_inf_heart_pack_3";
    std::shared_ptr<Reward::InfHeartGift> heartGift = std::make_shared<Reward::InfHeartGift>(60);
    std::string itemId = "heart_pack";

    DESCRIBE(HeartPack, (StorePack), (product, heartGift, itemId))
};

/// Offered once ever.
class CommonPack : public ConfiguredPack {
public:
    std::string ProductId() const override { return "c_common_pack_2"; }
    bool Available() const override;
    void OnReceived(const std::string& productId) override;

protected:
    std::string ConfigText() const override;

    DESCRIBE(CommonPack, (ConfiguredPack), ())
};

/// Offered once each local day.
class DailyPack : public ConfiguredPack {
public:
    std::string ProductId() const override { return "c_daily_pack_5"; }
    bool Available() const override;
    void OnReceived(const std::string& productId) override;

protected:
    std::string ConfigText() const override;

    DESCRIBE(DailyPack, (ConfiguredPack), ())
};

/// Offered once ever.
class TavimoPack : public ConfiguredPack {
public:
    std::string ProductId() const override { return "c_tavimo_pack_4"; }
    bool Available() const override;
    void OnReceived(const std::string& productId) override;

protected:
    std::string ConfigText() const override;

    DESCRIBE(TavimoPack, (ConfiguredPack), ())
};

/// Switches ads off for `AdsConfig::noAdsDay` days and grants nothing else. Always shown; its buy button hides
/// while ads are off.
class NoAdsPack : public StorePack {
public:
    std::string ProductId() const override { return "c_no_ad_pack_7"; }
    void OnReceived(const std::string& productId) override;
    bool PurchaseAvailable() const;

    DESCRIBE(NoAdsPack, (StorePack), ())
};

/// Switches ads off, grants boosters and infinite lives, and takes the super daily pack off for the day.
class SuperNoAdsPack : public ConfiguredPack {
public:
    std::string ProductId() const override { return "c_super_no_ad_pack_10"; }
    void OnReceived(const std::string& productId) override;
    bool PurchaseAvailable() const;

protected:
    std::string ConfigText() const override;

    DESCRIBE(SuperNoAdsPack, (ConfiguredPack), ())
};

/// The super daily pack: once each local calendar day; the super no-ads pack takes it off for its day as well.
class SuperDailyPack : public ConfiguredPack {
public:
    std::string ProductId() const override { return "c_super_daily_pack_10"; }
    bool Available() const override;
    void OnReceived(const std::string& productId) override;

protected:
    std::string ConfigText() const override;
    virtual std::string ClaimReason() const { return ReasonUnlessInGame(); }

    DESCRIBE(SuperDailyPack, (ConfiguredPack), ())
};

/// The older form of the super daily pack, which claims under `where` itself. No view shows it.
class BaseIAPPack : public SuperDailyPack {
protected:
    std::string ClaimReason() const override { return where; }

    DESCRIBE(BaseIAPPack, (SuperDailyPack), ())
};

/// Names `view` after the product of `pack`, and its buy buttons "buy-" and the product, so that each offer on a
/// screen can be told apart; a pack that is not sold through the store leaves the names as they are.
void NameAfterProduct(UIPurchasable& view, const IPurchasable& pack);

}  // namespace Tavimo::Runtime

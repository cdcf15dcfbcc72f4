#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "rewards/gifts/CoinGift.h"
#include "rewards/gifts/HeartGifts.h"
#include "rewards/gifts/PowerUpGift.h"
#include "shop/bundle/ThreePartBundle.h"
#include "shop/offers/IExpireTime.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavimo::Runtime::SuperTavimoBundle {

/// One part of the three-part bundle, sold alone once: its contents are fixed, its sold flag is in the player record.
class PartBundle : public IPurchasable, public IBundleInfo {
public:
    void OnPurchase() override;
    void OnReceived(const std::string& product) override;
    bool Available() const override { return !DataPack(); }

    virtual bool DataPack() const = 0;
    virtual void SetDataPack(bool sold) const = 0;
    /// The claim reason follows "PurchaseBundle_".
    virtual std::string ClassName() const = 0;

    std::string where = "bundle_popup";

    DESCRIBE(PartBundle, (IPurchasable), ())
};

/// 1500 coins and 5 hammers.
class BundlePartOne : public PartBundle {
public:
    std::vector<std::shared_ptr<IGift>> Gifts() const override { return {coinGift, hammerGift}; }
    std::string ProductKey() const override { return "c_super_tavimo_bundle_one_2"; }
    bool DataPack() const override;
    void SetDataPack(bool sold) const override;
    std::string ClassName() const override { return "Tavimo.Runtime.SuperTavimoBundle.BundlePartOne"; }

    std::shared_ptr<CoinGift> coinGift = std::make_shared<CoinGift>(1500);
    std::shared_ptr<Reward::HammerGift> hammerGift = std::make_shared<Reward::HammerGift>(5);

    DESCRIBE(BundlePartOne, (PartBundle), ())
};

/// 3000 coins, 2 hammers and a swap.
class BundlePartTwo : public PartBundle {
public:
    std::vector<std::shared_ptr<IGift>> Gifts() const override { return {coinGift, hammerGift, swapGift}; }
    std::string ProductKey() const override { return "c_super_tavimo_bundle_two_4"; }
    bool DataPack() const override;
    void SetDataPack(bool sold) const override;
    std::string ClassName() const override { return "Tavimo.Runtime.SuperTavimoBundle.BundlePartTwo"; }

    std::shared_ptr<CoinGift> coinGift = std::make_shared<CoinGift>(3000);
    std::shared_ptr<Reward::HammerGift> hammerGift = std::make_shared<Reward::HammerGift>(2);
    std::shared_ptr<Reward::SwapGift> swapGift = std::make_shared<Reward::SwapGift>(1);

    DESCRIBE(BundlePartTwo, (PartBundle), ())
};

/// 3500 coins, 2 hammers, a swap and 20 minutes of infinite lives.
class BundlePartThree : public PartBundle {
public:
    std::vector<std::shared_ptr<IGift>> Gifts() const override {
        return {coinGift, hammerGift, swapGift, infHeartGift};
    }
    std::string ProductKey() const override { return "c_super_tavimo_bundle_three_6"; }
    bool DataPack() const override;
    void SetDataPack(bool sold) const override;
    std::string ClassName() const override { return "Tavimo.Runtime.SuperTavimoBundle.BundlePartThree"; }

    std::shared_ptr<CoinGift> coinGift = std::make_shared<CoinGift>(3500);
    std::shared_ptr<Reward::HammerGift> hammerGift = std::make_shared<Reward::HammerGift>(2);
    std::shared_ptr<Reward::SwapGift> swapGift = std::make_shared<Reward::SwapGift>(1);
    std::shared_ptr<Reward::InfHeartGift> infHeartGift = std::make_shared<Reward::InfHeartGift>(20);

    DESCRIBE(BundlePartThree, (PartBundle), ())
};

class SuperTavimoBundleFactory : public ThreePartBundleFactory<BundlePartOne, BundlePartTwo, BundlePartThree> {
public:
    using ThreePartBundleFactory::ThreePartBundleFactory;

protected:
    std::string FirstSecondKey() const override { return "c_super_tavimo_combine_one_two_3"; }
    std::string SecondThirdKey() const override { return "c_super_tavimo_combine_two_three_5"; }
    std::string FirstThirdKey() const override { return "c_super_tavimo_combine_one_three_4"; }
    std::string BundleKey() const override { return "c_super_tavimo_bundle_total_6"; }
};

/// The three-part bundle: on sale in windows of three days, each opened on a home visit once the player has reached
/// the record's `levelToUnlock`, and sold while the player is past that level and some part is unsold. Whatever
/// parts are unsold are also sold together; once all three are sold the offer is over for good.
class SuperTavimoBundle : public Bundle<SuperTavimoBundleFactory>, public Iap::GreetingPack::IExpireTime {
public:
    SuperTavimoBundle();

    Platform::DateTime ExpireTime() const override;
    bool Available() const override { return BundleAvailable(); }

    static bool BundleAvailable();
    /// All three parts are sold.
    static bool BundleIsBuy();

    std::shared_ptr<BundlePartOne> partOne;
    std::shared_ptr<BundlePartTwo> partTwo;
    std::shared_ptr<BundlePartThree> partThree;

protected:
    std::shared_ptr<SuperTavimoBundleFactory> LoadBundleFactory() override;
    void UpdateDataOnReceived() override;
    std::string ClassName() const override { return "Tavimo.Runtime.SuperTavimoBundle.SuperTavimoBundle"; }

    DESCRIBE(SuperTavimoBundle, (Bundle<SuperTavimoBundleFactory>), ())
};

/// On the home screen: opens a window of `DaysRange` days once the player has reached the level the offer waits
/// for, and after a window has ended lets the offer rest until `LevelRangeToUnlock` levels later.
class SuperTavimoBundleReset : public Engine::Component {
public:
    static constexpr int LevelRangeToUnlock = 25;
    static constexpr double DaysRange = 3.0;

    /// What enabling does; the home screen's component calls it.
    static void Check();

protected:
    void OnEnable() override { Check(); }

    DESCRIBE(SuperTavimoBundleReset, (), ())
};

}  // namespace Tavimo::Runtime::SuperTavimoBundle

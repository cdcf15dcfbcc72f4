#pragma once

#include "engine/records/Json.h"
#include "engine/signals/Signals.h"
#include "rewards/gifts/IGift.h"
#include "rewards/gifts/RewardCombiner.h"
#include "shop/iap/IAPManager.h"
#include "shop/iap/IBuyPackSignal.h"
#include "shop/iap/IPurchasable.h"
#include "shop/iap/PackRewards.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Tavimo::Runtime {

/// What a bundle offers at one moment: the gifts it grants and the store product that sells them.
class IBundleInfo {
public:
    virtual ~IBundleInfo() = default;
    virtual std::vector<std::shared_ptr<IGift>> Gifts() const = 0;
    virtual std::string ProductKey() const = 0;
};

class AvailableBundleInfo : public IBundleInfo {
public:
    AvailableBundleInfo(std::vector<std::shared_ptr<IGift>> gifts, std::string productKey)
        : gifts(std::move(gifts)), productKey(std::move(productKey)) {}
    std::vector<std::shared_ptr<IGift>> Gifts() const override { return gifts; }
    std::string ProductKey() const override { return productKey; }

private:
    std::vector<std::shared_ptr<IGift>> gifts;
    std::string productKey;
};

/// Which offer of a bundle is on sale now.
class IBundleFactory {
public:
    virtual ~IBundleFactory() = default;
    /// Null when nothing is on sale.
    virtual std::shared_ptr<IBundleInfo> GetAvailableBundle() = 0;
    virtual bool BundleAvailable() const = 0;
};

/// A bundle of three parts, each sold alone, whose unsold parts are also sold together: every set of unsold parts
/// has its store product, a single part its own, two or three parts one of the four combination products.
template <class T, class K, class H>
class ThreePartBundleFactory : public IBundleFactory {
public:
    ThreePartBundleFactory(std::shared_ptr<T> first, std::shared_ptr<K> second, std::shared_ptr<H> third)
        : first(std::move(first)), second(std::move(second)), third(std::move(third)) {}

    std::shared_ptr<IBundleInfo> GetAvailableBundle() override {
        InitKeyMap();
        const bool one = first->Available();
        const bool two = second->Available();
        const bool three = third->Available();
        std::vector<std::shared_ptr<IGift>> gifts = GetAvailableGift(one, two, three);
        if (gifts.empty()) {
            return nullptr;
        }
        return std::make_shared<AvailableBundleInfo>(std::move(gifts), (*keyMap)[{one, two, three}]);
    }
    bool BundleAvailable() const override { return first->Available() || second->Available() || third->Available(); }

    /// The gifts of the parts named, merged one per kind.
    std::vector<std::shared_ptr<IGift>> GetAvailableGift(bool firstAvailable, bool secondAvailable,
                                                         bool thirdAvailable) const {
        std::vector<std::shared_ptr<IGift>> gifts;
        const auto add = [&gifts](const IBundleInfo& part) {
            for (std::shared_ptr<IGift>& gift : part.Gifts()) {
                gifts.push_back(std::move(gift));
            }
        };
        if (firstAvailable) {
            add(*first);
        }
        if (secondAvailable) {
            add(*second);
        }
        if (thirdAvailable) {
            add(*third);
        }
        return Reward::RewardCombiner::Combine(gifts);
    }

protected:
    virtual std::string FirstSecondKey() const = 0;
    virtual std::string SecondThirdKey() const = 0;
    virtual std::string FirstThirdKey() const = 0;
    virtual std::string BundleKey() const = 0;

    std::shared_ptr<T> first;
    std::shared_ptr<K> second;
    std::shared_ptr<H> third;

private:
    void InitKeyMap() {
        if (keyMap) {
            return;
        }
        keyMap = std::map<std::tuple<bool, bool, bool>, std::string>{
            {{false, false, false}, ""},
            {{true, false, false}, first->ProductKey()},
            {{false, true, false}, second->ProductKey()},
            {{false, false, true}, third->ProductKey()},
            {{true, true, false}, FirstSecondKey()},
            {{false, true, true}, SecondThirdKey()},
            {{true, false, true}, FirstThirdKey()},
            {{true, true, true}, BundleKey()},
        };
    }

    std::optional<std::map<std::tuple<bool, bool, bool>, std::string>> keyMap;
};

/// A purchasable sold as whatever its factory offers now: `UpdateAvailableBundle` (every bind) fixes the offer, and
/// only that offer's product is bought and delivered.
template <class T>
class Bundle : public IBundle {
public:
    void UpdateAvailableBundle() {
        if (!bundleFactory) {
            bundleFactory = LoadBundleFactory();
        }
        availablePurchasable = bundleFactory->GetAvailableBundle();
    }
    /// "" while nothing is on sale.
    std::string ProductKey() const { return availablePurchasable ? availablePurchasable->ProductKey() : ""; }
    const std::shared_ptr<IBundleInfo>& AvailablePurchasable() const { return availablePurchasable; }

    void OnPurchase() override;
    void OnReceived(const std::string& product) override;

    std::string where = "bundle_popup";

protected:
    virtual std::shared_ptr<T> LoadBundleFactory() = 0;
    /// Marks the whole offer sold.
    virtual void UpdateDataOnReceived() = 0;
    /// The claim reason follows "PurchaseBundle_".
    virtual std::string ClassName() const = 0;

    std::shared_ptr<T> bundleFactory;
    std::shared_ptr<IBundleInfo> availablePurchasable;

    DESCRIBE(Bundle, (IBundle), ())
};

template <class T>
void Bundle<T>::OnPurchase() {
    if (!availablePurchasable) {
        return;
    }
    std::shared_ptr<IPurchasable> self = Keep();
    IAPManager::Instance().BuyProductID(
        availablePurchasable->ProductKey(), [self](const std::string& product) { self->OnReceived(product); }, where);
}

template <class T>
void Bundle<T>::OnReceived(const std::string& product) {
    // Matched against the offer of the last bind: a part bought since then does not change what this delivery is.
    if (!availablePurchasable || product != availablePurchasable->ProductKey()) {
        return;
    }
    const PackRewards::Gifts gifts = availablePurchasable->Gifts();
    PackRewards::Claim(gifts, "PurchaseBundle_" + ClassName());
    UpdateDataOnReceived();
    Engine::Signals::Broadcast(IBuyPackSignal{});
    PackRewards::Show(gifts);
}

}  // namespace Tavimo::Runtime

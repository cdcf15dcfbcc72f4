/*
 * Carries out the purchase behind each kind of booster offer and hands over the gift. An ad or a
 * store purchase finishes later in a callback, while coins are settled within the call; all of
 * them end in `AddGift`, which claims the gift before it deals with popups and display.
 */
#include "shop/booster/BoosterPurchasables.h"

#include "engine/scene/Object.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "framework/services/ads/AdServices.h"
#include "net/data/Database.h"
#include "platform/Log.h"
#include "rewards/coins/ICoinManager.h"
#include "rewards/display/RewardDisplayUtility.h"
#include "shop/booster/UIBuyBooster.h"
#include "shop/iap/IAPManager.h"
#include "shop/ui/UIShop.h"

namespace Tavimo::Runtime {

void BoosterPurchasable::AddGift(const std::string& reason) {
    if (!gift) {
        return;
    }
    const Reward::RewardDisplayUtility::Gifts gifts{gift};
    Reward::RewardDisplayUtility::Claim(gifts, reason);
    // Holds its own copy of the gifts, since it may run after this offer is gone. The claim is
    // already made by then, so a failure to display is logged and does not undo it.
    const auto show = [gifts] {
        try {
            Reward::RewardDisplayUtility::Show(gifts);
        } catch (const std::exception& error) {
            Platform::Log::Error("the booster bought cannot be shown: {}", error.what());
        }
    };
    // The booster popup goes first, then the reward comes.
    UIBuyBooster* popup = Brackwell::Runtime::PopUp::GetDefault<UIBuyBooster>(false);
    if (popup && popup->GetObject().ActiveInHierarchy()) {
        Brackwell::Runtime::PopUp::Hide(popup->GetObject()).OnComplete(show);
    } else {
        show();
    }
}

void BoosterAds::OnPurchase() {
    // The callback shares ownership of the offer, because the popup drops its own references when
    // it is disabled.
    std::shared_ptr<IPurchasable> self = Keep();
    Brackwell::Runtime::Service<Brackwell::Runtime::IRewardedVideo>::Impl().Show(
        where + "_WithAds", Database::Level(),
        [self] {
            auto& ads = static_cast<BoosterAds&>(*self);
            ads.AddGift(ads.where + "_WithAds");
        },
        nullptr);
}

void BoosterCoin::OnPurchase() {
    ICoinManager& coins = Brackwell::Runtime::Service<ICoinManager>::Impl();
    // Spending comes before the gift, so a refused payment leaves without granting anything.
    if (!coins.CheckAndSpendCoin(price, where)) {
        UIShop::Open();
        return;
    }
    AddGift(where);
    coins.OnCoinChange();
}

void BoosterIap::OnPurchase() {
    std::shared_ptr<IPurchasable> self = Keep();
    IAPManager::Instance().BuyProductID(
        productId, [self](const std::string& product) { self->OnReceived(product); }, where);
}

void BoosterIap::OnReceived(const std::string& product) {
    // Another product's delivery grants nothing here.
    if (product == productId) {
        AddGift(where);
    }
}

}  // namespace Tavimo::Runtime

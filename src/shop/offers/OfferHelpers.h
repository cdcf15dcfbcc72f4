#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "shop/iap/IPurchasable.h"
#include "shop/iap/UIPurchasable.h"

#include <memory>
#include <string>
#include <string_view>

namespace Tavimo::Runtime::UI {

/// One offer that the home screen may open by itself: the popup that shows it, the offer, and the rule that applies
/// ("WelcomePack", "GreetingPack", "SuperTavimoPack", "PiggyBank", "TavimoPass" or "NoAds").
struct PackLevelUnlock {
    /// The popup's template key.
    std::string type;
    std::shared_ptr<IPurchasable> purchasable;
    std::string packName;

    DESCRIBE(PackLevelUnlock, (), (type, purchasable, packName))
};

}  // namespace Tavimo::Runtime::UI

namespace Tavimo::Runtime::Iap {

/// Fills the view on its own object with the offer set on the template, with no list or shop around it.
class BindingPurchasableData : public Engine::Component {
protected:
    void OnCreate() override;

private:
    std::shared_ptr<IPurchasable> purchasable;
    Engine::Ref<UIPurchasable> uiPurchasable;

    DESCRIBE(BindingPurchasableData, (), (purchasable))
};

/// Prices where no store is present: a product id ends in its price tier in whole dollars.
struct IAPTestPriceUtility {
    /// The digits at the very end of the id; 0 when it does not end in one.
    static int IAPKeyToDollarPrice(std::string_view iapKey);
    /// The tier less one, then `suffix`: "c_welcome_pack_2" with ".99" is "1.99".
    static std::string GetPrice(std::string_view iapKey, std::string_view suffix);
};

}  // namespace Tavimo::Runtime::Iap

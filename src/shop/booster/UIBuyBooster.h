#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/popups/IPopUp.h"
#include "shop/booster/BoosterPurchasables.h"
#include "shop/iap/Adapter.h"
#include "shop/iap/UIPurchasable.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavimo::Runtime {

/// One offer of the booster popup: the booster's picture and the amount sold.
class UIBoosterPurchase : public UIPurchasable {
public:
    void Set(const Reward::PowerUpGift& gift);

    std::string hammer, swap, refresh, undo;
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::UI::Label> value;

    DESCRIBE(UIBoosterPurchase, (UIPurchasable), (hammer, swap, refresh, undo, image, value))
};

/// An offer with a price on its button.
class UIBoosterExpandPurchase : public UIBoosterPurchase {
public:
    using UIBoosterPurchase::Set;
    void Set(const std::string& price);

    Engine::Ref<Engine::UI::Label> label;

    DESCRIBE(UIBoosterExpandPurchase, (UIBoosterPurchase), (label))
};

/// The popup that offers more of a booster the player has run out of: for an ad, for coins, or two store packs.
class UIBuyBooster : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UIBuyBooster";
    enum class Mode { Hammer, Refresh, Swap, Undo };

    /// Shows the title and art of `mode` and binds each offer to its slot, in order.
    void Set(Mode mode, std::vector<std::shared_ptr<IPurchasable>> offers);
    const std::vector<std::shared_ptr<IPurchasable>>& Offers() const { return purchasable; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind();

    Engine::Ref<Engine::Object> Hammer, Refresh, Swap, Undo;
    std::vector<Engine::Ref<UIPurchasable>> uiPurchasable;
    std::vector<std::shared_ptr<IPurchasable>> purchasable;
    Engine::Subscription storeReady;

    DESCRIBE(UIBuyBooster, (), (Hammer, Refresh, Swap, Undo, uiPurchasable))
};

namespace Iap::Booster {

/// The newer booster popup: the bundle of the booster that ran out beside the no-ads pack. It closes once a purchase
/// made from it is delivered, so that the reward is not followed by an offer that is gone.
class UIBuyBoosterNew : public UIBuyBooster {
public:
    static constexpr const char* PATH = "UIBuyBooster_new";

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription bought;

    DESCRIBE(UIBuyBoosterNew, (UIBuyBooster), ())
};

}  // namespace Iap::Booster

/// The booster adapters, in the one registry.
void RegisterBoosterAdapters();

}  // namespace Tavimo::Runtime

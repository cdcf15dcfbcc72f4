#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "engine/ui/Button.h"
#include "framework/popups/IPopUp.h"
#include "rewards/time/TargetTimes.h"
#include "session/tutorial/TutorialCanvas.h"
#include "shop/iap/IPurchasable.h"
#include "shop/offers/IExpireTime.h"

#include <string>

namespace Tavimo::Runtime::Iap {

/// The paid lane of the season pass, sold through the store for one product. It is offered from level 21 on, while
/// this season's pass is not bought; the delivery grants no gift of its own (the tiers hold the rewards) but eight
/// lives, the golden name and the theme's frame.
class TavimoPass : public IPurchasable, public GreetingPack::IExpireTime {
public:
    static constexpr const char* PRODUCT_ID = "c_tavimo_pass_10";
    static constexpr int LevelUnlock = 20;

    void OnPurchase() override;
    void OnReceived(const std::string& productId) override;
    bool Available() const override;
    /// The end of the season.
    Platform::DateTime ExpireTime() const override;

    /// The player's level is above 20.
    static bool LevelAvailable();

    std::string where = "shop";
    /// The frame the purchase unlocks; the sale view sets it from the theme.
    int frameUnlockId = 7;

    DESCRIBE(TavimoPass, (IPurchasable), (where, frameUnlockId))
};

/// Adds one point of pass experience for every level won above level 20, while it is enabled in the level scene.
class TavimoPassCounter : public Engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription won;

    DESCRIBE(TavimoPassCounter, (), ())
};

/// The notice shown once the pass is bought: what it gives, page by page.
class TavimoPassActivatedNotice : public TutorialProgressPopUp, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "Assets/Tavimo/Prefabs/UI/TavimoPass/TavimoPassActivatedNotice.prefab";

    DESCRIBE(TavimoPassActivatedNotice, (TutorialProgressPopUp), ())
};

}  // namespace Tavimo::Runtime::Iap

namespace TimeUtility {

/// The end of the season pass's season.
class TavimoPassTargetTime : public ITargetTimeStrategy {
public:
    Platform::DateTime EndTime() const override;

    DESCRIBE(TavimoPassTargetTime, (ITargetTimeStrategy), ())
};

}  // namespace TimeUtility

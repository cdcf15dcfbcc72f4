#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "engine/ui/Label.h"
#include "home/navigator/PackIconList.h"
#include "rewards/time/MonoCountdown.h"
#include "shop/iap/IPurchasable.h"
#include "shop/iap/UIPackElement.h"

#include <memory>
#include <string>

/// An offer icon of the home screen: it opens its pack's popup, and shows exactly while its pack is offered, checked
/// when it is enabled and after every delivered purchase.
class ButtonPack : public Engine::Component, public Tavimo::Runtime::IButtonAvailable {
public:
    const std::shared_ptr<Tavimo::Runtime::IPurchasable>& Purchasable() const { return purchasable; }
    Engine::Transform& Transform() override { return GetTransform(); }
    void CheckAvailable(std::function<void()> onAvailable, std::function<void()> onUnavailable) override;
    bool Available() const override;
    /// Bound to its button: the pack's popup, bound to the pack, while the pack is offered.
    virtual void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The popup's template key.
    std::string type;
    std::shared_ptr<Tavimo::Runtime::IPurchasable> purchasable;

private:
    Engine::Subscription bought;

    DESCRIBE(ButtonPack, (), (type, purchasable, OnClick))
};

namespace Tavimo::Runtime::Iap {

/// Beside a pack button of a timed offer: hides the button when the offer runs out while it is on screen.
class ExpireTimeInPackButton : public Engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnExpireTime();

    Engine::Ref<ButtonPack> buttonPack;
    Engine::Ref<TimeUtility::MonoCountdown> monoCountdown;

    DESCRIBE(ExpireTimeInPackButton, (), (buttonPack, monoCountdown))
};

}  // namespace Tavimo::Runtime::Iap

/// The pack popups of the home offers: each a pack popup at its own template.
#define TAVIMO_PACK_POPUP(Name, Path)                                                                                  \
    class Name : public Tavimo::Runtime::UIPackElement {                                                               \
    public:                                                                                                            \
        static constexpr const char* PATH = Path;                                                                      \
        DESCRIBE(Name, (Tavimo::Runtime::UIPackElement), ())                                                           \
    };

TAVIMO_PACK_POPUP(CommonPackPopup, "CommonPackPopup")
TAVIMO_PACK_POPUP(DailyPackPopup, "DailyPackPopup")
TAVIMO_PACK_POPUP(GreetingPackPopup, "GreetingPackPopup")
TAVIMO_PACK_POPUP(TavimoPackPopup, "TavimoPackPopup")
TAVIMO_PACK_POPUP(SuperDailyPackPopup, "SuperDailyPackPopup")
TAVIMO_PACK_POPUP(WelcomePackPopup, "WelcomePackPopup")

#undef TAVIMO_PACK_POPUP

/// The no-ads icon: shown while ads are on, and the banner's cover with it. It opens the full-screen no-ads offer, or
/// starts the purchase at once when the remote configuration turns that popup off.
class NoAdsButton : public ButtonPack {
public:
    bool Available() const override;
    void OnClick() override;

private:
    std::string noAdsType;

    DESCRIBE(NoAdsButton, (ButtonPack), (noAdsType, OnClick))
};

namespace Tavimo::Runtime::Iap::NoAds::NoAdsFullScreen {

/// The full-screen no-ads offer: a second close control (bound to `Close` in its template) covers the screen around
/// the offer, and the board under it takes no input while it is up. After a purchase its close text asks for a tap.
class NoAdsFullscreenPopup : public UIPackElement {
public:
    static constexpr const char* PATH = "NoAdsPackFullScreenPopup";

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowBoardInput(bool shown);

    Engine::Ref<Engine::UI::Label> lblClose;
    Engine::Subscription boughtHere;

    DESCRIBE(NoAdsFullscreenPopup, (UIPackElement), (lblClose))
};

}  // namespace Tavimo::Runtime::Iap::NoAds::NoAdsFullScreen

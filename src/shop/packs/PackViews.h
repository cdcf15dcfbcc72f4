#pragma once

#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/scene/Object.h"
#include "engine/signals/Handlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/widgets/NotificationTag.h"
#include "rewards/time/MonoCountdown.h"
#include "shop/iap/UIPurchasable.h"
#include "shop/packs/StorePacks.h"

#include <string>

namespace Tavimo::Runtime {

/// A coin pack: the amount, the price and a picture of a heap that grows with the product's price.
class UICoinPack : public UIPurchasable {
public:
    Engine::Ref<Engine::UI::Label> coin;
    Engine::Ref<Engine::UI::Label> price;
    Engine::Ref<Engine::UI::Image> coinImage;
    Engine::Ref<UI::NotificationTag> specialTag;
    std::string Pack2Dollar, Pack8Dollar, Pack15Dollar, Pack30Dollar, Pack55Dollar, Pack100Dollar;

    DESCRIBE(UICoinPack, (UIPurchasable),
             (coin, price, coinImage, specialTag, Pack2Dollar, Pack8Dollar, Pack15Dollar, Pack30Dollar, Pack55Dollar,
              Pack100Dollar))
};

/// An infinite-lives pack in three sizes.
class UIHeartPack : public UIPurchasable {
public:
    Engine::Ref<Engine::UI::Label> heart;
    Engine::Ref<Engine::UI::Label> price;
    Engine::Ref<Engine::UI::Image> bgImage;
    std::string smallPack, mediumPack, bigPack;
    Engine::Color smallColor = Engine::WHITE;
    Engine::Color mediumColor = Engine::WHITE;
    Engine::Color bigColor = Engine::WHITE;

    DESCRIBE(UIHeartPack, (UIPurchasable),
             (heart, price, bgImage, smallPack, mediumPack, bigPack, smallColor, mediumColor, bigColor))
};

/// The one view of the common, daily, Tavimo and super daily packs: a title, a picture, up to six items and the
/// price; the daily packs add a countdown to the end of the local day.
class UIBaseIAPPack : public UIPurchasable {
public:
    void InitPack(const std::string& productID);
    void InitGift(const ConfiguredPack::GiftMap& giftCfg);

    Engine::Ref<Engine::UI::Image> packBG;
    Engine::Ref<Engine::UI::Image> imgCoin;
    std::string dailyPackBGSprite, superDailyPackBGSprite, tavimoPackBGSprite, commonPackBGSprite;
    std::string dailyPackCoin, superDailyPackCoin, tavimoPackCoin, commonPackCoin;
    Engine::Ref<Engine::UI::Label> txtPackName, txtCoin, txtHeart, txtHammer, txtSwap, txtRefresh, txtUndo, txtPrice;
    Engine::Ref<Engine::Object> coinItem, heartItem, hammerItem, swapItem, refreshItem, undoItem;
    Engine::Ref<Engine::Object> countDown;
    Engine::Ref<Engine::Object> bestOffer;
    Engine::Color dailyPackTxtEffColor = Engine::Color::Hex(0x27306B);
    Engine::Color superDailyPackTxtEffColor = Engine::Color::Hex(0x27306B);
    Engine::Ref<TimeUtility::MonoCountdown> monoCountdown;

private:
    void SetLook(const std::string& title, const std::string& background, const std::string& coins,
                 Engine::Color outline);

    DESCRIBE(UIBaseIAPPack, (UIPurchasable),
             (packBG, imgCoin, dailyPackBGSprite, superDailyPackBGSprite, tavimoPackBGSprite, commonPackBGSprite,
              dailyPackCoin, superDailyPackCoin, tavimoPackCoin, commonPackCoin, txtPackName, txtCoin, txtHeart,
              txtHammer, txtSwap, txtRefresh, txtUndo, txtPrice, coinItem, heartItem, hammerItem, swapItem, refreshItem,
              undoItem, countDown, bestOffer, dailyPackTxtEffColor, superDailyPackTxtEffColor, monoCountdown))
};

/// The no-ads pack: the price and buy button while ads are on, the days left once they are off.
class UINoAdsPack : public UIPurchasable {
public:
    Engine::Ref<Engine::UI::Label> txtPrice;
    Engine::Ref<Engine::UI::Label> txtRemainDays;
    Engine::Ref<Engine::Object> btnPurchase;

    DESCRIBE(UINoAdsPack, (UIPurchasable), (txtPrice, txtRemainDays, btnPurchase))
};

/// The super no-ads pack: the no-ads view with the boosters and infinite lives that come with it.
class UISuperNoAdsPack : public UIPurchasable {
public:
    void InitPack(const std::string& productID);
    void InitGift(const ConfiguredPack::GiftMap& giftCfg);

    Engine::Ref<Engine::UI::Label> txtPrice, txtRemainDays, txtHeart, txtHammer, txtSwap, txtRefresh, txtUndo;
    Engine::Ref<Engine::Object> heartItem, hammerItem, swapItem, refreshItem, undoItem, btnPurchase;

    DESCRIBE(UISuperNoAdsPack, (UIPurchasable),
             (txtPrice, txtRemainDays, txtHeart, txtHammer, txtSwap, txtRefresh, txtUndo, heartItem, hammerItem,
              swapItem, refreshItem, undoItem, btnPurchase))
};

/// The no-ads button of the home screen: shown while ads are on. Its purchase is a `NoAdsPack` bought from "home".
class UINoAdsPackHome : public UIPurchasable {
public:
    bool Available() const;
    void CheckAvailable(const std::function<void()>& onAvailable, const std::function<void()>& onUnavailable) const;
    Engine::Transform& Transform() { return GetTransform(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    /// The button itself, a child: this object keeps listening while it is hidden.
    Engine::Ref<Engine::Object> button;
    Engine::Subscription bought;

    DESCRIBE(UINoAdsPackHome, (UIPurchasable), (button))
};

/// Views that only name the shop template of their pack; the template holds a `UIBaseIAPPack`.
class UICommonPack : public UIBaseIAPPack {
    DESCRIBE(UICommonPack, (UIBaseIAPPack), ())
};
class UIDailyPack : public UIBaseIAPPack {
    DESCRIBE(UIDailyPack, (UIBaseIAPPack), ())
};
class UITavimoPack : public UIBaseIAPPack {
    DESCRIBE(UITavimoPack, (UIBaseIAPPack), ())
};

}  // namespace Tavimo::Runtime

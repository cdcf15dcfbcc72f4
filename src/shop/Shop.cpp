/*
 * Enters the shop's types under their runtime names and ties pack types to the UI components that
 * go with them. `RegisterShop` installs the tile shop service and the purchase manager first, then
 * goes group by group through packs, shop screens, boosters, scrollers and in-game packs, and
 * hands the limited offers to `RegisterOffers`. `ElementShopManager` links a pack type to a
 * component by a string, which has to equal the name that component is registered under. The
 * compiler checks the types but not these strings, so a renamed component must be changed in both
 * calls.
 */
#include "shop/Shop.h"

#include "engine/records/Types.h"
#include "engine/scene/Loop.h"
#include "engine/templates/Template.h"
#include "framework/services/Service.h"
#include "shop/booster/BoosterBundle.h"
#include "shop/booster/UIBuyBooster.h"
#include "shop/bundle/SuperTavimoBundle.h"
#include "shop/bundle/SuperTavimoBundleViews.h"
#include "shop/iap/Adapter.h"
#include "shop/iap/IAPManager.h"
#include "shop/iap/UIPackElement.h"
#include "shop/iap/UIPurchasable.h"
#include "shop/ingame/InGamePackItem.h"
#include "shop/ingame/InGamePackManager.h"
#include "shop/ingame/InGamePackSlot.h"
#include "shop/offers/CityTreasure.h"
#include "shop/offers/ClosePopupOnExpireTime.h"
#include "shop/offers/OfferHelpers.h"
#include "shop/offers/OfferPacks.h"
#include "shop/offers/OfferViews.h"
#include "shop/offers/PackButtons.h"
#include "shop/offers/UILimitTimePurchasable.h"
#include "shop/packs/PackAdapters.h"
#include "shop/packs/PackViews.h"
#include "shop/packs/StorePacks.h"
#include "shop/pass/SeasonPass.h"
#include "shop/scroller/AdvanceScrollView.h"
#include "shop/scroller/ChapterPackScroller.h"
#include "shop/scroller/PackCells.h"
#include "shop/tiles/TileShop.h"
#include "shop/ui/ElementShopManager.h"
#include "shop/ui/IAPPackInPopup.h"
#include "shop/ui/UIPack.h"
#include "shop/ui/UIShop.h"

namespace Tavimo::Runtime {

namespace {

// Called once, near the end of `RegisterShop`. `WelcomePack`, `GreetingPack` and `RescuePack` each
// name a namespace as well as the class inside it, hence the doubled names; the using-directive
// only saves writing `Iap::` before them.
void RegisterOffers() {
    using Engine::Types;
    using namespace Iap;
    Types::Record<WelcomePack::WelcomePack>("Tavimo.Runtime.Iap.WelcomePack.WelcomePack");
    Types::Record<GreetingPack::GreetingPack>("Tavimo.Runtime.Iap.GreetingPack.GreetingPack");
    Types::Record<RescuePack::RescuePack>("Tavimo.Runtime.Iap.RescuePack.RescuePack");
    Types::Component<RescuePack::RescuePackChecker>("RescuePackChecker");
    Types::Component<WelcomePack::UIWelcomePack>("UIWelcomePack");
    Types::Component<GreetingPack::UIGreetingPack>("UIGreetingPack");
    Types::Component<RescuePack::UIRescuePack>("UIRescuePack");
    // Each of the three offers has a component of its own, unlike the daily packs, which share
    // one. The strings repeat the component names given just above.
    ElementShopManager::Register<WelcomePack::WelcomePack>("UIWelcomePack");
    ElementShopManager::Register<GreetingPack::GreetingPack>("UIGreetingPack");
    ElementShopManager::Register<RescuePack::RescuePack>("UIRescuePack");
    RegisterOfferAdapters();
    RegisterCityTreasure();

    // Two namespaces are called `SuperTavimoBundle`: the one in `Runtime` holds the bundle, its
    // three parts and the reset component, the one in `Iap::Bundle` holds the UI components. Both
    // are written out with their parent so that neither is taken for the other.
    Types::Record<Runtime::SuperTavimoBundle::SuperTavimoBundle>("Tavimo.Runtime.SuperTavimoBundle.SuperTavimoBundle");
    Types::Record<Runtime::SuperTavimoBundle::BundlePartOne>("Tavimo.Runtime.SuperTavimoBundle.BundlePartOne");
    Types::Record<Runtime::SuperTavimoBundle::BundlePartTwo>("Tavimo.Runtime.SuperTavimoBundle.BundlePartTwo");
    Types::Record<Runtime::SuperTavimoBundle::BundlePartThree>("Tavimo.Runtime.SuperTavimoBundle.BundlePartThree");
    Types::Component<Runtime::SuperTavimoBundle::SuperTavimoBundleReset>("SuperTavimoBundleReset");
    Types::Component<Iap::Bundle::SuperTavimoBundle::UISuperTavimoBundle>("UISuperTavimoBundle");
    Types::Component<Iap::Bundle::SuperTavimoBundle::UIBundlePartOne>("UIBundlePartOne");
    Types::Component<Iap::Bundle::SuperTavimoBundle::UIBundlePartTwo>("UIBundlePartTwo");
    Types::Component<Iap::Bundle::SuperTavimoBundle::UIBundlePartThree>("UIBundlePartThree");
    Types::Component<Iap::Bundle::SuperTavimoBundle::SuperTavimoBundlePopup>("SuperTavimoBundlePopup");
    Iap::Bundle::SuperTavimoBundle::RegisterSuperTavimoBundleAdapters();

    // The buttons and popups are entered by component name alone; no `ElementShopManager` link
    // points at them. As with the other components here, the name is the bare class name, even for
    // `NoAdsFullscreenPopup`, which sits two namespaces deeper.
    Types::Component<ButtonPack>("ButtonPack");
    Types::Component<ExpireTimeInPackButton>("ExpireTimeInPackButton");
    Types::Component<NoAdsButton>("NoAdsButton");
    Types::Component<NoAds::NoAdsFullScreen::NoAdsFullscreenPopup>("NoAdsFullscreenPopup");
    Types::Component<CommonPackPopup>("CommonPackPopup");
    Types::Component<DailyPackPopup>("DailyPackPopup");
    Types::Component<GreetingPackPopup>("GreetingPackPopup");
    Types::Component<TavimoPackPopup>("TavimoPackPopup");
    Types::Component<SuperDailyPackPopup>("SuperDailyPackPopup");
    Types::Component<WelcomePackPopup>("WelcomePackPopup");
}

}  // namespace

// Nothing here remembers an earlier call, so a second one would repeat every registration; only
// the construction of `tileShop` happens once.
void RegisterShop() {
    using Engine::Types;
    // The service is given a bare pointer, so the object has to outlive this function; being
    // static, it lasts until the program ends.
    static TileShop tileShop;
    Brackwell::Runtime::Service<ITileShop>::Set(&tileShop);
    Types::Component<IAPManager>("IAPManager");
    // From the first scene on, so that a purchase left unfinished by the last run is delivered again at start.
    Engine::Startup::Add(Engine::Startup::Wave::AfterFirstScene, [] { IAPManager::Instance(); });
    Types::Component<ButtonPurchase>("ButtonPurchase");

    // Pack records carry the full dotted name, while components carry the class name only. The
    // string is written by hand and does not follow when a class is renamed or moved.
    Types::Record<CoinPack>("Tavimo.Runtime.CoinPack");
    Types::Record<HeartPack>("Tavimo.Runtime.HeartPack");
    Types::Record<CommonPack>("Tavimo.Runtime.CommonPack");
    Types::Record<DailyPack>("Tavimo.Runtime.DailyPack");
    Types::Record<TavimoPack>("Tavimo.Runtime.TavimoPack");
    Types::Record<NoAdsPack>("Tavimo.Runtime.NoAdsPack");
    Types::Record<SuperNoAdsPack>("Tavimo.Runtime.SuperNoAdsPack");
    Types::Component<UICoinPack>("UICoinPack");
    Types::Component<UIHeartPack>("UIHeartPack");
    Types::Component<UIBaseIAPPack>("UIBaseIAPPack");
    Types::Component<UINoAdsPack>("UINoAdsPack");
    Types::Component<UISuperNoAdsPack>("UISuperNoAdsPack");
    Types::Component<UINoAdsPackHome>("UINoAdsPackHome");
    RegisterPackAdapters();
    Iap::RegisterSeasonPass();

    Types::Component<UIShop>("UIShop");
    Types::Component<UIShopButton>("UIShopButton");
    Types::Component<ShopList>("ShopList");
    Types::Component<ShopTitleRow>("ShopTitleRow");
    Types::Component<ShopPackRow>("ShopPackRow");
    // A type nested in a class is joined to it with `+` instead of a dot, which keeps `UIShop`
    // readable as a class and not as a namespace.
    Types::Record<UIShop::ShopGroup>("Tavimo.Runtime.UIShop+ShopGroup");
    Types::Record<UIShop::ShopCoinGroup>("Tavimo.Runtime.UIShop+ShopCoinGroup");
    Types::Component<UIPack>("UIPack");
    Types::Component<UIPackElement>("UIPackElement");
    ElementShopManager::Register<CoinPack>("UICoinPack");
    ElementShopManager::Register<HeartPack>("UIHeartPack");
    // `CommonPack`, `DailyPack` and `TavimoPack`, and `SuperDailyPack` further down, share the
    // component `UIBaseIAPPack`. A change to that component therefore reaches four kinds of pack,
    // whereas the coin, heart and no-ads packs have one each.
    ElementShopManager::Register<CommonPack>("UIBaseIAPPack");
    ElementShopManager::Register<DailyPack>("UIBaseIAPPack");
    ElementShopManager::Register<TavimoPack>("UIBaseIAPPack");
    ElementShopManager::Register<NoAdsPack>("UINoAdsPack");
    ElementShopManager::Register<SuperNoAdsPack>("UISuperNoAdsPack");

    Types::Component<UIBuyBooster>("UIBuyBooster");
    Types::Component<UIBoosterPurchase>("UIBoosterPurchase");
    Types::Component<UIBoosterExpandPurchase>("UIBoosterExpandPurchase");
    RegisterBoosterAdapters();
    // Registered beside `UIBuyBooster`, not in its place: they are two types under two names, and
    // both stay available.
    Types::Component<Iap::Booster::UIBuyBoosterNew>("UIBuyBoosterNew");
    Types::Component<Iap::Booster::UIBoosterBundle>("UIBoosterBundle");
    Types::Record<Iap::Booster::BoosterBundle>("Tavimo.Runtime.Iap.Booster.BoosterBundle");
    // Of the booster types only the bundle is linked as a pack; the other booster components are
    // registered by name without a link.
    ElementShopManager::Register<Iap::Booster::BoosterBundle>("UIBoosterBundle");
    Iap::Booster::RegisterBoosterBundle();

    Types::Component<Scroller::AdvanceScrollView>("AdvanceScrollView");
    Types::Component<Scroller::PackCellView>("PackCellView");
    // The names of the two strategies start at `Scroller`, without the `Tavimo.Runtime.` that the
    // pack records above carry.
    Types::Record<Scroller::IAPScroller::IAPLoadShopScrollerStrategy>(
        "Scroller.IAPScroller.IAPLoadShopScrollerStrategy");
    Types::Record<Scroller::IAPScroller::IAPLoseGameDataStrategy>("Scroller.IAPScroller.IAPLoseGameDataStrategy");
    Types::Component<Scroller::IAPScroller::ChapterPackScroller>("ChapterPackScroller");
    // The one component in the shop's registration that passes an execution order; the value lives
    // with the class, so it is changed there and not here.
    Types::Component<Scroller::IAPScroller::ChapterScrollBar>("ChapterScrollBar",
                                                              Scroller::IAPScroller::ChapterScrollBar::EXECUTION_ORDER);
    Types::Component<Scroller::IAPScroller::IAPMonoScroller>("IAPMonoScroller");
    Types::Component<Scroller::IAPScroller::WidthForceExpand>("WidthForceExpand");
    Types::Component<UI::IAPPackInPopup>("IAPPackInPopup");
    Types::Component<Iap::InGame::BuyImmediatePack>("BuyImmediatePack");
    Types::Component<Iap::InGame::PurchasablePack>("PurchasablePack");
    Types::Component<Iap::InGame::ShopLinkPack>("ShopLinkPack");
    Types::Component<Iap::InGame::InGamePackManager>("InGamePackManager");
    Types::Component<Iap::InGame::InGamePackSlot>("InGamePackSlot");

    // These two are entered under the bare class name. The string is what the type is known by, so
    // adding the prefix of the other packs for uniformity would give them a different name.
    Types::Record<SuperDailyPack>("SuperDailyPack");
    Types::Record<BaseIAPPack>("BaseIAPPack");
    // Uses the `UIBaseIAPPack` component registered with the common packs above.
    ElementShopManager::Register<SuperDailyPack>("UIBaseIAPPack");
    RegisterOffers();

    Types::Component<ClosePopupOnExpireTime>("ClosePopupOnExpireTime");
    Types::Component<Iap::BindingPurchasableData>("BindingPurchasableData");
}

}  // namespace Tavimo::Runtime

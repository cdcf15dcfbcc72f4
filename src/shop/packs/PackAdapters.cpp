/*
 * Fills the store's pack views from pack objects, with a bind function for each pairing that
 * `RegisterPackAdapters` hands to `Adapter`. A bind writes the price, the contents and, for the
 * no-ads packs in the shop, either the buy button or the days left. The price comes from
 * `IAPManager` and may not be there yet, in which case the view keeps the text it has. The daily,
 * common, Tavimo and super packs leave most of the work to `InitPack` and `InitGift` of their
 * view.
 */
#include "shop/packs/PackAdapters.h"

#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/widgets/NotificationTag.h"
#include "net/data/Database.h"
#include "shop/iap/Adapter.h"
#include "shop/iap/IAPManager.h"
#include "shop/packs/PackViews.h"
#include "shop/packs/StorePacks.h"

#include <fmt/format.h>

namespace Tavimo::Runtime {

// The result tells whether the price is valid, not whether it was written: with a null label and a
// valid price it is still true. `BindNoAdsPack` builds on that.
bool WritePrice(const Engine::Ref<Engine::UI::Label>& label, const std::string& productId) {
    std::string price;
    if (!IapUtility::IsValidPrice(IAPManager::Instance().GetProductPrice(productId), price)) {
        return false;
    }
    if (label) {
        label->SetText(price);
    }
    return true;
}

namespace {

/// The buy button while ads are on; the days left while they are off.
void ShowNoAdsState(const Engine::Ref<Engine::Object>& btnPurchase, const Engine::Ref<Engine::UI::Label>& remain) {
    // Read once, so that the button and the label agree. With 12 days left the button hides and
    // the label reads "12 DAYS LEFT"; with ads on the label is emptied, which clears a count from
    // an earlier bind.
    const bool noAds = Database::NoAds();
    if (btnPurchase) {
        btnPurchase->SetActive(!noAds);
    }
    if (remain) {
        remain->SetText(noAds ? fmt::format("{0} DAYS LEFT", Database::NoAdsRemainDay()) : "");
    }
}

void BindCoinPack(UICoinPack& uiElement, CoinPack& element) {
    if (uiElement.coin && element.coinGift) {
        uiElement.coin->SetText(element.coinGift->ToText());
    }
    WritePrice(uiElement.price, element.product);
    if (uiElement.coinImage) {
        const std::string& product = element.product;
        // The ids are compared whole. Any other product, "c_coin_pack_2" included, gets the
        // smallest heap, so a new size needs its own branch here.
        const std::string& sprite = product == "c_coin_pack_8"     ? uiElement.Pack8Dollar
                                    : product == "c_coin_pack_15"  ? uiElement.Pack15Dollar
                                    : product == "c_coin_pack_30"  ? uiElement.Pack30Dollar
                                    : product == "c_coin_pack_55"  ? uiElement.Pack55Dollar
                                    : product == "c_coin_pack_100" ? uiElement.Pack100Dollar
                                                                   : uiElement.Pack2Dollar;
        if (!sprite.empty()) {
            uiElement.coinImage->SetSprite(sprite);
        }
    }
    if (uiElement.specialTag) {
        // Set both ways, so that a view bound again to a pack without a tag hides the tag of the
        // pack before.
        uiElement.specialTag->GetObject().SetActive(element.showTag);
        if (element.showTag) {
            uiElement.specialTag->SetNameTag(element.tagName);
        }
    }
}

void BindHeartPack(UIHeartPack& uiElement, HeartPack& element) {
    if (uiElement.heart && element.heartGift) {
        // A gift text of "60" reads "60min".
        uiElement.heart->SetText(element.heartGift->ToText() + "min");
    }
    WritePrice(uiElement.price, element.product);
    // These two ids pick the picture and the text colour together; any other product, such as the
    // default "c_inf_heart_pack_3", counts as small.
    const bool medium = element.product == "c_inf_heart_pack_6";
    const bool big = element.product == "c_inf_heart_pack_10";
    const std::string& sprite = big ? uiElement.bigPack : medium ? uiElement.mediumPack : uiElement.smallPack;
    if (uiElement.bgImage && !sprite.empty()) {
        uiElement.bgImage->SetSprite(sprite);
    }
    if (uiElement.heart) {
        uiElement.heart->SetColor(big ? uiElement.bigColor : medium ? uiElement.mediumColor : uiElement.smallColor);
    }
}

/// The common, daily and Tavimo packs in their shared view.
template <class TPack>
void BindIAPPack(UIBaseIAPPack& uiElement, TPack& element) {
    uiElement.InitPack(element.ProductId());
    uiElement.InitGift(element.GiftConfig());
}

void BindNoAdsPack(UINoAdsPack& uiElement, NoAdsPack& element) {
    // The button and the days are touched only once there is a price; until then both stay as the
    // view has them.
    if (WritePrice(uiElement.txtPrice, element.ProductId())) {
        ShowNoAdsState(uiElement.btnPurchase, uiElement.txtRemainDays);
    }
}

void BindSuperNoAdsPack(UISuperNoAdsPack& uiElement, SuperNoAdsPack& element) {
    uiElement.InitPack(element.ProductId());
    uiElement.InitGift(element.GiftConfig());
    ShowNoAdsState(uiElement.btnPurchase, uiElement.txtRemainDays);
}

}  // namespace

// `NoAdsPack` is added for two views with different binds, so the view's type matters as much as
// the pack's.
void RegisterPackAdapters() {
    Adapter::Add<CoinPack, UICoinPack>(BindCoinPack);
    Adapter::Add<HeartPack, UIHeartPack>(BindHeartPack);
    Adapter::Add<CommonPack, UIBaseIAPPack>(BindIAPPack<CommonPack>);
    Adapter::Add<DailyPack, UIBaseIAPPack>(BindIAPPack<DailyPack>);
    Adapter::Add<TavimoPack, UIBaseIAPPack>(BindIAPPack<TavimoPack>);
    Adapter::Add<SuperDailyPack, UIBaseIAPPack>(BindIAPPack<SuperDailyPack>);
    Adapter::Add<NoAdsPack, UINoAdsPack>(BindNoAdsPack);
    Adapter::Add<SuperNoAdsPack, UISuperNoAdsPack>(BindSuperNoAdsPack);
    // The home screen's no-ads button holds its pack without showing anything of it.
    Adapter::Add<NoAdsPack, UINoAdsPackHome>([](UINoAdsPackHome&, NoAdsPack&) {});
}

}  // namespace Tavimo::Runtime

/*
 * Draws packs in their shop views and runs the no-ads button of the home screen. At a bind,
 * `InitPack` picks the look by product id and writes the price, while `InitGift` shows or hides
 * each item by its amount in the gift map. The home button makes and binds its own pack, then
 * listens for `IBuyPackSignal` while enabled to know when to hide. Parts that a template leaves
 * null are skipped.
 */
#include "shop/packs/PackViews.h"

#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "net/data/Database.h"
#include "rewards/gifts/PowerUpGift.h"
#include "rewards/time/TargetTimes.h"
#include "shop/iap/Adapter.h"
#include "shop/iap/IAPManager.h"
#include "shop/iap/IBuyPackSignal.h"

#include <memory>

namespace Tavimo::Runtime {
namespace {

constexpr float AMOUNT_OUTLINE_WIDTH = 5;

std::string IAPManagerPrice(const std::string& productId) {
    return IAPManager::Instance().GetProductPrice(productId);
}

void SetActive(const Engine::Ref<Engine::Object>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void SetText(const Engine::Ref<Engine::UI::Label>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

/// Shows one kind's item with its text when the map has the kind above 0, and hides it otherwise.
void ShowItem(const ConfiguredPack::GiftMap& gifts, std::type_index kind, const Engine::Ref<Engine::UI::Label>& text,
              const Engine::Ref<Engine::Object>& item) {
    // The lookup gives null for a kind the map lacks, and the entry itself may hold a null gift;
    // both hide the item.
    const std::shared_ptr<IGift>* gift = gifts.Get(kind);
    if (!gift || !*gift) {
        SetActive(item, false);
        return;
    }
    const auto* amount = dynamic_cast<const Reward::IValue<int>*>(gift->get());
    // Infinite lives are counted in minutes, so "30" reads "30m"; the other kinds show their text
    // unchanged.
    const bool minutes = kind == typeid(Reward::InfHeartGift);
    SetText(text, (*gift)->ToText() + (minutes ? "m" : ""));
    // A gift that has no integer value is hidden like one of amount 0.
    SetActive(item, amount && amount->Value() > 0);
}

}  // namespace

// An empty sprite key keeps the picture already there. The outline goes on all six amount texts,
// even those whose items `InitGift` hides.
void UIBaseIAPPack::SetLook(const std::string& title, const std::string& background, const std::string& coins,
                            Engine::Color outline) {
    SetText(txtPackName, title);
    if (packBG && !background.empty()) {
        packBG->SetSprite(background);
    }
    if (imgCoin && !coins.empty()) {
        imgCoin->SetSprite(coins);
    }
    for (const auto& text : {txtCoin, txtHeart, txtHammer, txtSwap, txtRefresh, txtUndo}) {
        if (text) {
            text->SetOutline(outline, AMOUNT_OUTLINE_WIDTH);
        }
    }
}

void UIBaseIAPPack::InitPack(const std::string& productID) {
    // One view serves several packs, so both extras are switched off first; otherwise a view that
    // showed the daily pack would keep its badge and countdown for the next one.
    SetActive(bestOffer, false);
    SetActive(countDown, false);
    // These ids must match what the packs return from `ProductId()`. An id matched by no branch
    // keeps the title, pictures and outline of the template but still gets its price.
    const bool daily = productID == "c_daily_pack_5";
    const bool superDaily = productID == "c_super_daily_pack_10";
    if (daily) {
        SetLook("DAILY PACK", dailyPackBGSprite, dailyPackCoin, dailyPackTxtEffColor);
        SetActive(bestOffer, true);
    } else if (superDaily) {
        SetLook("SUPER DAILY PACK", superDailyPackBGSprite, superDailyPackCoin, superDailyPackTxtEffColor);
    } else if (productID == "c_tavimo_pack_4") {
        // The Tavimo and common packs borrow the daily pack's outline colour; only the super daily
        // pack has its own.
        SetLook("TAVIMO PACK", tavimoPackBGSprite, tavimoPackCoin, dailyPackTxtEffColor);
    } else if (productID == "c_common_pack_2") {
        SetLook("COMMON PACK", commonPackBGSprite, commonPackCoin, dailyPackTxtEffColor);
    }
    if (daily || superDaily) {
        SetActive(countDown, true);
        if (monoCountdown) {
            // Both daily packs come back with the next local day, so they share this target.
            monoCountdown->SetupTargetTime(std::make_shared<TimeUtility::DailyTargetTime>());
        }
    }
    std::string price;
    if (IapUtility::IsValidPrice(IAPManagerPrice(productID), price)) {
        SetText(txtPrice, price);
    }
}

// Each kind is either shown or hidden at every call, so nothing stays from an earlier pack. A kind
// without a line here is never displayed, even if the pack grants it.
void UIBaseIAPPack::InitGift(const ConfiguredPack::GiftMap& giftCfg) {
    ShowItem(giftCfg, typeid(CoinGift), txtCoin, coinItem);
    ShowItem(giftCfg, typeid(Reward::HammerGift), txtHammer, hammerItem);
    ShowItem(giftCfg, typeid(Reward::InfHeartGift), txtHeart, heartItem);
    ShowItem(giftCfg, typeid(Reward::SwapGift), txtSwap, swapItem);
    ShowItem(giftCfg, typeid(Reward::RefreshGift), txtRefresh, refreshItem);
    ShowItem(giftCfg, typeid(Reward::UndoGift), txtUndo, undoItem);
}

void UISuperNoAdsPack::InitPack(const std::string& productID) {
    std::string price;
    if (IapUtility::IsValidPrice(IAPManagerPrice(productID), price)) {
        SetText(txtPrice, price);
    }
}

// There is no line for coins, in step with `SuperNoAdsPack::OnReceived`, which drops them from the
// grant.
void UISuperNoAdsPack::InitGift(const ConfiguredPack::GiftMap& giftCfg) {
    ShowItem(giftCfg, typeid(Reward::HammerGift), txtHammer, hammerItem);
    ShowItem(giftCfg, typeid(Reward::InfHeartGift), txtHeart, heartItem);
    ShowItem(giftCfg, typeid(Reward::SwapGift), txtSwap, swapItem);
    ShowItem(giftCfg, typeid(Reward::RefreshGift), txtRefresh, refreshItem);
    ShowItem(giftCfg, typeid(Reward::UndoGift), txtUndo, undoItem);
}

bool UINoAdsPackHome::Available() const {
    return !Database::NoAds();
}

// Calls one of the two, never both. Calling an empty `std::function` throws, so an empty choice is
// skipped.
void UINoAdsPackHome::CheckAvailable(const std::function<void()>& onAvailable,
                                     const std::function<void()>& onUnavailable) const {
    const std::function<void()>& chosen = Available() ? onAvailable : onUnavailable;
    if (chosen) {
        chosen();
    }
}

void UINoAdsPackHome::OnCreate() {
    auto pack = std::make_shared<NoAdsPack>();
    // `OnPurchase` passes this on as the place of purchase, which tells a purchase here from one
    // in the shop.
    pack->where = "home";
    Adapter::Bind(pack, *this);
}

void UINoAdsPackHome::OnEnable() {
    bought = Engine::Signals::Subscribe<IBuyPackSignal>(*this, [this](const IBuyPackSignal&) { Refresh(); });
    // Catches up with a purchase made while this object was disabled and not listening.
    Refresh();
}

void UINoAdsPackHome::OnDisable() {
    // The handler captures `this`, so it must not stay subscribed past the time the object is
    // enabled.
    bought.Unsubscribe();
}

// The signal comes for other packs too, so the state is read afresh. The no-ads packs switch ads
// off before they broadcast, so a purchase is already visible here.
void UINoAdsPackHome::Refresh() {
    SetActive(button, Available());
}

}  // namespace Tavimo::Runtime

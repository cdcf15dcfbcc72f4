/*
 * Fills the offer views from their packs and runs the rescue view's short window. The binders
 * registered at the end write gift texts and prices; for the timed packs they also set the
 * countdown's end and grey or restore the view by whether the pack is available. The rescue view
 * takes its window from static state in RescuePackChecker instead, each time it is enabled. Its
 * countdown then blocks it when the window ends.
 */
#include "shop/offers/OfferViews.h"

#include "rewards/gifts/CoinGift.h"
#include "rewards/gifts/HeartGifts.h"
#include "rewards/gifts/PowerUpGift.h"
#include "rewards/time/TargetTimes.h"
#include "shop/iap/Adapter.h"
#include "shop/offers/OfferPacks.h"
#include "shop/packs/PackAdapters.h"

#include <memory>
#include <typeindex>

namespace Tavimo::Runtime::Iap {
namespace {

// An unset label is skipped, so a template may leave out texts it does not need.
void SetText(const Engine::Ref<Engine::UI::Label>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

std::string TextOf(const ConfiguredPack& pack, std::type_index kind) {
    const std::shared_ptr<IGift>* gift = pack.GiftConfig().Get(kind);
    // A kind that is missing from the configuration reads "0", the same as an amount of nothing.
    return gift && *gift ? (*gift)->ToText() : "0";
}

void ShowWhenAboveZero(const Engine::Ref<Engine::Object>& item, const ConfiguredPack& pack, std::type_index kind) {
    if (item) {
        item->SetActive(pack.Amount(kind) > 0);
    }
}

/// The texts that the welcome and greeting views share; `minutes` follows the infinite-lives amount.
template <class TView>
void BindTimedTexts(TView& view, const ConfiguredPack& pack, const char* minutes) {
    SetText(view.coin, TextOf(pack, typeid(CoinGift)));
    SetText(view.hammer, TextOf(pack, typeid(Reward::HammerGift)));
    SetText(view.swap, TextOf(pack, typeid(Reward::SwapGift)));
    SetText(view.refresh, TextOf(pack, typeid(Reward::RefreshGift)));
    // An amount text of "15" reads "15min" in the welcome view and "15 m" in the greeting view.
    // The unit is also appended to the "0" of a missing gift.
    SetText(view.heart, TextOf(pack, typeid(Reward::InfHeartGift)) + minutes);
}

void BindWelcomePack(WelcomePack::UIWelcomePack& view, WelcomePack::WelcomePack& pack) {
    BindTimedTexts(view, pack, "min");
    ShowWhenAboveZero(view.coinItem, pack, typeid(CoinGift));
    ShowWhenAboveZero(view.hammerItem, pack, typeid(Reward::HammerGift));
    ShowWhenAboveZero(view.swapItem, pack, typeid(Reward::SwapGift));
    ShowWhenAboveZero(view.refreshItem, pack, typeid(Reward::RefreshGift));
    ShowWhenAboveZero(view.heartItem, pack, typeid(Reward::InfHeartGift));
    view.SetExpireTime(pack.ExpireTime());
    // Asks the pack whether it is available now, so one already bought or past its end greys at
    // once instead of waiting for the countdown.
    view.SetupPack();
    WritePrice(view.price, pack.ProductId());
}

void BindGreetingPack(GreetingPack::UIGreetingPack& view, GreetingPack::GreetingPack& pack) {
    BindTimedTexts(view, pack, " m");
    view.SetExpireTime(pack.ExpireTime());
    view.SetupPack();
    WritePrice(view.price, pack.ProductId());
}

// Sets no expiry: the window belongs to the view and is worked out in OnEnable. Hearts here are
// AddHeartGift, not the infinite kind of the timed packs.
void BindRescuePack(RescuePack::UIRescuePack& view, RescuePack::RescuePack& pack) {
    SetText(view.coin, TextOf(pack, typeid(CoinGift)));
    SetText(view.hammer, TextOf(pack, typeid(Reward::HammerGift)));
    SetText(view.swap, TextOf(pack, typeid(Reward::SwapGift)));
    SetText(view.heart, TextOf(pack, typeid(Reward::AddHeartGift)));
    WritePrice(view.price, pack.ProductId());
}

}  // namespace

namespace RescuePack {

void UIRescuePack::OnCreate() {
    // Registered once for the life of the view and removed in OnDestroy; OnEnable only changes the
    // target time.
    if (monoCountdown) {
        monoCountdown->SetHasLoop(false);
        monoCountdown->RegistryExpireTime(*this, [this] { BlockPack(); });
    }
}

void UIRescuePack::OnDestroy() {
    if (monoCountdown) {
        monoCountdown->UnRegistryExpireTime(*this);
    }
}

void UIRescuePack::OnEnable() {
    const Platform::DateTime now = Platform::Clock::UtcNow();
    if (RescuePackChecker::availableToResetTime) {
        // Consuming the flag makes later views reuse the window. With `minutesToBlock` at 1, a
        // first view at 12:00:00 sets the end to 12:01:00; one enabled at 12:00:40 has 20 seconds
        // left, and one at 12:01:05 is blocked at once.
        RescuePackChecker::availableToResetTime = false;
        RescuePackChecker::windowEnd = now + Platform::TimeSpan::FromMinutes(minutesToBlock);
    }
    // Every view of the run shows the window of the last loss, also one made after it opened (a pack list makes
    // its views anew once the store is ready).
    targetBlockTime = RescuePackChecker::windowEnd;
    if (targetBlockTime < now) {
        BlockPack();
        return;
    }
    // Clears the greying that an earlier window may have left on a view that is shown again.
    UnBlockPack();
    if (monoCountdown) {
        monoCountdown->SetupTargetTime(std::make_shared<TimeUtility::CustomTargetTime>(targetBlockTime));
    }
}

void UIRescuePack::BlockPack() {
    // Both OnEnable and the countdown can lead here, so a second call does nothing.
    if (packIsBlock) {
        return;
    }
    if (uiEffectManager) {
        uiEffectManager->Set(true);
    }
    if (buttonPurchase) {
        buttonPurchase->SetEnabled(false);
    }
    if (jumpTransition) {
        jumpTransition->SetEnabled(false);
    }
    packIsBlock = true;
}

void UIRescuePack::UnBlockPack() {
    // Has no early return, unlike BlockPack: the button, the hop and the effect are put in the
    // open state even if the view was never blocked.
    packIsBlock = false;
    if (buttonPurchase) {
        buttonPurchase->SetEnabled(true);
    }
    if (jumpTransition) {
        jumpTransition->SetEnabled(true);
    }
    if (uiEffectManager) {
        uiEffectManager->Set(false);
    }
}

}  // namespace RescuePack

// Pairs each pack type with its view type and the function that fills that view; it has to run
// before such a pair can be bound through Adapter.
void RegisterOfferAdapters() {
    Adapter::Add<WelcomePack::WelcomePack, WelcomePack::UIWelcomePack>(BindWelcomePack);
    Adapter::Add<GreetingPack::GreetingPack, GreetingPack::UIGreetingPack>(BindGreetingPack);
    Adapter::Add<RescuePack::RescuePack, RescuePack::UIRescuePack>(BindRescuePack);
}

}  // namespace Tavimo::Runtime::Iap

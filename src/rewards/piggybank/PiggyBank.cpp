/*
 * Shows the coins stored in the piggy bank, adds the reward of a win to them with an animation,
 * and offers the bank for sale while it is filled and not yet bought. The popup, button, badge and
 * reward share no state but `PiggyBankData`, which they read again whenever they redraw. A
 * purchase reaches them as `IBuyPackSignal`: the popup hides itself and updates the badge, and the
 * button refreshes. The reward is stored before its animation is built, so the flying coins only
 * replay a change that has already been made.
 */
#include "rewards/piggybank/PiggyBank.h"

#include "engine/core/Random.h"
#include "engine/records/Types.h"
#include "engine/scene/Object.h"
#include "engine/signals/Signals.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "framework/popups/PopUp.h"
#include "framework/widgets/InputBlockers.h"
#include "framework/widgets/SimpleSlider.h"
#include "rewards/effects/EffectHelper.h"
#include "rewards/effects/PresentUtility.h"
#include "rewards/time/MonoCountdown.h"
#include "session/results/WinPopUp.h"
#include "shop/iap/Adapter.h"
#include "shop/iap/IAPManager.h"
#include "shop/iap/IBuyPackSignal.h"

#include <algorithm>

namespace {

constexpr float POP_SECONDS = 0.2f;
constexpr float FIRST_COIN_WAIT = 0.15f;
constexpr float HOLD_SECONDS = 1.5f;
constexpr float COIN_GAP_SECONDS = 0.1f;
constexpr float BUMP_SECONDS = 0.05f;
constexpr float BUMP_SCALE = 1.1f;
constexpr float HIDDEN_SCALE = 0.05f;
constexpr int MIN_COINS = 8;
constexpr int MAX_COINS = 10;

void SetActive(const Engine::Ref<Engine::Object>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

/// The bar and its text at `coins`, the bar shown only above zero.
void ShowProgress(Tavimo::Runtime::UI::SimpleSlider* bar, Engine::UI::Label* text, int coins) {
    if (bar) {
        bar->GetObject().SetActive(coins > 0);
        bar->SetMinValue(0);
        bar->SetMaxValue(static_cast<float>(PiggyBankData::MAX_COIN));
        // The bar stops at `MAX_COIN`, while the text below is given the amount uncapped.
        bar->SetValue(static_cast<float>(std::min(coins, PiggyBankData::MAX_COIN)));
    }
    if (text) {
        text->SetText(PiggyBankData::ProgressText(coins));
    }
}

}  // namespace

namespace Tavimo::Runtime::UI {

// False means that the popup could not be had and nothing was shown.
bool UIPiggyBank::Show() {
    auto* popup = Brackwell::Runtime::PopUp::GetDefault<UIPiggyBank>();
    if (!popup) {
        return false;
    }
    Brackwell::Runtime::DoShow(*popup);
    return true;
}

void UIPiggyBank::OnEnable() {
    buyPackSubscription = Engine::Signals::Subscribe<IBuyPackSignal>(*this, [this](const IBuyPackSignal&) {
        if (GetObject().ActiveInHierarchy()) {
            Brackwell::Runtime::PopUp::Hide(GetObject());
        }
        if (auto* badge = PiggyBankNotification::Instance()) {
            badge->SetNotification();
        }
    });
    CheckEnoughCoin();
    SetupProgressBar();
    Bind();
    // The store may not know its prices yet when the popup opens, so the binding is done at once
    // and again when the purchaser is ready.
    IAPManager::onInitPurchaserSuccessEvent.Subscribe(*this, [this] { Bind(); });
}

// Both callbacks capture `this`, so they last only as long as the popup is enabled.
void UIPiggyBank::OnDisable() {
    buyPackSubscription.Unsubscribe();
    IAPManager::onInitPurchaserSuccessEvent.Unsubscribe(*this);
    Closed();
}

void UIPiggyBank::Bind() {
    if (purchasable) {
        Adapter::Bind(purchasable, *this);
    }
}

// The two buttons are opposites, so one of them takes the other's place whenever the offer
// changes.
void UIPiggyBank::CheckEnoughCoin() {
    const bool offered = PiggyBankData::IsFill() && !PiggyBankData::IsBuy();
    SetActive(buyButton, offered);
    SetActive(invalidButton, !offered);
}

void UIPiggyBank::SetupProgressBar() {
    ShowProgress(progressBar.Get(), progressText.Get(), PiggyBankData::StoredCoin());
    if (progressBar) {
        // The popup shows its bar also while the bank is empty.
        progressBar->GetObject().SetActive(true);
    }
}

// Without a valid price the labels keep their present text; the binding repeated after the
// purchaser is ready can still fill them. The product id is a constant, so the bank object itself
// is not needed.
void BindPiggyBank(UIPiggyBank& ui, ::PiggyBank& /*piggyBank*/) {
    std::string price;
    if (!IapUtility::IsValidPrice(IAPManager::Instance().GetProductPrice(::PiggyBank::PRODUCT_ID), price)) {
        return;
    }
    for (const auto& label : {ui.priceText, ui.invalidPriceText}) {
        if (label) {
            label->SetText(price);
        }
    }
}

}  // namespace Tavimo::Runtime::UI

namespace Tavimo::Runtime::UI::PiggyBank {

void PiggyBankCountDown::OnCreate() {
    if (monoCountdown) {
        monoCountdown->SetHasLoop(false);
    }
}

void PiggyBankCountDown::OnEnable() {
    if (monoCountdown) {
        monoCountdown->RegistryExpireTime(*this, [this] { ActivePiggyPack(); });
    }
    const Platform::DateTime reopen = PiggyBankData::ReopenTime();
    // A reopen time that has already passed goes straight to the end state and starts no
    // countdown. Otherwise the countdown runs to that time, and its expiry calls the same
    // `ActivePiggyPack`.
    if (reopen <= Platform::Clock::UtcNow()) {
        ActivePiggyPack();
        return;
    }
    SetActive(countDownObject, true);
    if (monoCountdown) {
        monoCountdown->SetupTargetTime(std::make_shared<TimeUtility::CustomTargetTime>(reopen));
    }
}

void PiggyBankCountDown::OnDisable() {
    if (monoCountdown) {
        monoCountdown->UnRegistryExpireTime(*this);
    }
}

void PiggyBankCountDown::ActivePiggyPack() {
    if (uiPiggyBank) {
        uiPiggyBank->CheckEnoughCoin();
    }
    SetActive(countDownObject, false);
}

void PiggyBankProgress::SetupProgressBar() {
    ShowProgress(progressBar.Get(), progressText.Get(), PiggyBankData::StoredCoin());
}

// Draws a value handed in rather than the stored one, which lets the reward animation step through
// amounts while the data already holds the final sum.
void PiggyBankProgress::ChangeVisual(int value) {
    ShowProgress(progressBar.Get(), progressText.Get(), value);
}

// Stores the reward and returns the animation for it. A bank that is already bought takes no
// coins: the object is switched off and the returned sequence is empty.
Engine::Tween PiggyBankReward::RewardAndDoEffect() {
    if (target) {
        // Hidden at first so that the sequence can pop it in.
        target->GetObject().SetActive(false);
    }
    const bool bought = PiggyBankData::IsBuy();
    GetObject().SetActive(!bought);
    if (auto* rect = groupReward ? groupReward->GetTransform().As<Engine::UI::RectTransform>() : nullptr) {
        // `DoEffect` reads the target's position while it builds the coin flights, so the layout
        // has to be settled before that and not at the next frame.
        Engine::UI::RebuildNow(*rect);
    }
    if (bought) {
        return Engine::Sequence{};
    }
    // Saved before anything plays, so an animation that is cut short loses no coins.
    PiggyBankData::SetStoredCoin(PiggyBankData::StoredCoin() + PiggyBankData::COIN_REWARD);
    return DoEffect(source ? *source : GetTransform(), PiggyBankData::COIN_REWARD);
}

// Expects `addAmount` to be in the stored coins already: the display starts at the stored amount
// less `addAmount` and climbs back to it.
Engine::Tween PiggyBankReward::DoEffect(Engine::Transform& effectorOwner, int addAmount) {
    const int stored = PiggyBankData::StoredCoin();
    // The callbacks run later, when this component may be gone, so they hold a `Ref` and test it
    // instead of using `this`.
    Engine::Ref<PiggyBankReward> self(this);
    Engine::Sequence sequence;
    sequence.AppendCallback([self, stored, addAmount] {
        if (!self) {
            return;
        }
        if (self->piggyBank) {
            self->piggyBank->ChangeVisual(stored - addAmount);
        }
        if (auto* blocker = BlockUI::Instance()) {
            blocker->Block();
        }
    });
    sequence.AppendCallback([self] {
        if (self && self->target) {
            Presenter::PresentUtility::Show(*self->target, POP_SECONDS, 1, Engine::Ease::OutBack);
        }
    });
    sequence.AppendInterval(FIRST_COIN_WAIT);

    const int n = Engine::Random::Range(MIN_COINS, MAX_COINS + 1);
    const int step = addAmount / n;
    const int shown = stored - addAmount;
    Engine::Sequence drop;
    // The loop includes `n`, so one coin more than `n` flies. The division drops a remainder, and
    // the last coin makes up for it by showing the exact sum: 100 coins added to 200 with `n` = 8
    // give steps of 12, shown as 212, 224 and so on to 296, then 300.
    for (int i = 0; i <= n; ++i) {
        const int value = i == n ? stored : std::min(shown + step * (i + 1), stored);
        Engine::Sequence coin;
        // Each start is shifted by up to half a gap either way, so coin 3 leaves between 0.25 and
        // 0.35 seconds. The lower limit is for coin 0, whose shift could make the wait negative.
        coin.AppendInterval(std::max(0.0f, (static_cast<float>(i) + Engine::Random::Range(-0.5f, 0.5f))) *
                            COIN_GAP_SECONDS);
        if (target) {
            coin.Append(coinRewardEffector.DoEffect(effectorOwner, target->Position()));
        }
        coin.AppendCallback([self, value] {
            if (!self || !self->target) {
                return;
            }
            Presenter::RewardEffector::EffectHelper::BlinkImpactEffect(*self->target, 1);
            // A coin can land while the bump of the one before is still playing, so the scale goes
            // back to 1 before the next bump.
            self->target->SetLocalScale({1, 1, 1});
            if (self->piggyBank) {
                self->piggyBank->ChangeVisual(value);
            }
        });
        if (target) {
            coin.Append(Engine::Tweens::Scale(*target, BUMP_SCALE, BUMP_SECONDS));
            coin.Append(Engine::Tweens::Scale(*target, 1, BUMP_SECONDS));
        }
        // Joined, the coins run side by side, and their own waits spread them out.
        drop.Join(coin);
    }
    sequence.Append(drop);
    sequence.AppendCallback([self] {
        if (auto* blocker = BlockUI::Instance()) {
            blocker->Unlock();
        }
        if (!self || !self->target) {
            return;
        }
        Engine::Ref<Engine::Transform> shownTarget = self->target;
        // The hold is a tween of its own, so the returned sequence ends without waiting for it.
        // Its target is this component, which lets `OnDisable` stop it as well.
        Engine::Tweens::Delay(HOLD_SECONDS).SetUpdate(true).SetTarget(*self).OnComplete([shownTarget] {
            if (shownTarget) {
                Presenter::PresentUtility::Hide(*shownTarget, POP_SECONDS, HIDDEN_SCALE, Engine::Ease::InBack);
            }
        });
    });
    // `OnDisable` kills by target, so without this the sequence would play on after the component
    // is disabled.
    sequence.SetTarget(*this);
    return sequence;
}

void PiggyBankReward::OnDisable() {
    Engine::Tweens::Kill(*this);
}

}  // namespace Tavimo::Runtime::UI::PiggyBank

// The condition is the one `CheckEnoughCoin` uses, so the badge is lit exactly when the popup
// would offer the bank.
void PiggyBankNotification::SetNotification() {
    SetActive(notification, PiggyBankData::IsFill() && !PiggyBankData::IsBuy());
}

void PiggyBankNotification::OnEnable() {
    SetNotification();
}

void PiggyBankDataManager::OnCreate() {
    // Goes on only when a reset is due and the bank was bought. Clearing the bought mark lets
    // `RewardAndDoEffect` store coins again, since it adds none while the mark is set.
    if (!PiggyBankData::IsReset() || !PiggyBankData::IsBuy()) {
        return;
    }
    PiggyBankData::SetIsBuy(false);
    setPopupPiggyBank = true;
    SetActive(bPiggyBank, true);
}

namespace Tavimo::Runtime {

void ButtonPiggyBank::OnEnable() {
    // `Refresh` may switch this object off, so the subscription is made first and `OnDisable` has
    // it to drop.
    buyPackSubscription =
        Engine::Signals::Subscribe<IBuyPackSignal>(*this, [this](const IBuyPackSignal&) { Refresh(); });
    Refresh();
}

void ButtonPiggyBank::OnDisable() {
    buyPackSubscription.Unsubscribe();
}

void ButtonPiggyBank::Refresh() {
    if (progressText) {
        progressText->SetText(PiggyBankData::ProgressText(PiggyBankData::StoredCoin()));
    }
    if (notification) {
        notification->SetNotification();
    }
    GetObject().SetActive(Available());
}

// Calls one of the two callbacks at most; an empty one is skipped.
void ButtonPiggyBank::CheckAvailable(std::function<void()> onAvailable, std::function<void()> onUnavailable) {
    if (Available()) {
        if (onAvailable) {
            onAvailable();
        }
    } else if (onUnavailable) {
        onUnavailable();
    }
}

void ButtonPiggyBank::OnClick() {
    UI::UIPiggyBank::Show();
}

// Asking for the tween already stores the coins, so each call counts as one reward whether or not
// the tween is played. Without a win popup or a reward component in it, the tween is empty and
// nothing is stored.
Engine::Tween ShowRewardPiggyBankEffect::GetTween() {
    auto* popup = Brackwell::Runtime::PopUp::GetDefault<UI::WinPopUp>(true);
    auto* reward = popup ? popup->GetObject().GetComponentInChildren<UI::PiggyBank::PiggyBankReward>(true) : nullptr;
    return reward ? reward->RewardAndDoEffect() : Engine::Tween{};
}

void RegisterPiggyBank() {
    using Engine::Types;
    Types::Record<::PiggyBank>("PiggyBank");
    Types::Component<UI::UIPiggyBank>("UIPiggyBank");
    Types::Component<UI::PiggyBank::PiggyBankCountDown>("PiggyBankCountDown");
    Types::Component<UI::PiggyBank::PiggyBankProgress>("PiggyBankProgress");
    Types::Component<UI::PiggyBank::PiggyBankReward>("PiggyBankReward");
    Types::Component<PiggyBankNotification>("PiggyBankNotification", PiggyBankNotification::EXECUTION_ORDER);
    Types::Component<PiggyBankDataManager>("PiggyBankDataManager");
    Types::Component<ButtonPiggyBank>("ButtonPiggyBank");
    Types::Record<ShowRewardPiggyBankEffect>("Tavimo.Runtime.ShowRewardPiggyBankEffect");
    // Pairs the bank with its popup, which `UIPiggyBank::Bind` relies on to reach `BindPiggyBank`.
    Adapter::Add<::PiggyBank, UI::UIPiggyBank>(UI::BindPiggyBank);
}

}  // namespace Tavimo::Runtime

#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Handlers.h"
#include "engine/signals/Notice.h"
#include "engine/tweens/Tween.h"
#include "framework/popups/IPopUp.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"
#include "home/navigator/PackIconList.h"
#include "rewards/effects/RewardEffectors.h"
#include "rewards/piggybank/PiggyBankData.h"
#include "session/effects/EffectChain.h"
#include "shop/iap/UIPurchasable.h"

#include <memory>

namespace Engine::UI {
class Label;
class LayoutGroup;
}  // namespace Engine::UI

namespace Tavimo::Runtime::UI {
class SimpleSlider;
}

namespace TimeUtility {
class MonoCountdown;
}

namespace Tavimo::Runtime::UI {

/// The piggy bank's popup: how full it is, the store price, and a buy button only while it is full and not bought.
class UIPiggyBank : public UIPurchasable, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "UIPiggyBank";

    /// Opens the popup, built on first use; false when it could not be made.
    static bool Show();
    /// Raised whenever the popup has closed, for whoever opened it.
    static inline Engine::Notice<> Closed;

    /// The buy button while full and not bought; the greyed one otherwise.
    void CheckEnoughCoin();
    void SetupProgressBar();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind();

    Engine::Subscription buyPackSubscription;
    Engine::Ref<Engine::UI::Label> priceText;
    Engine::Ref<Engine::UI::Label> invalidPriceText;
    Engine::Ref<Engine::Object> buyButton;
    Engine::Ref<Engine::Object> invalidButton;
    Engine::Ref<SimpleSlider> progressBar;
    Engine::Ref<Engine::UI::Label> progressText;
    std::shared_ptr<PiggyBank> purchasable = std::make_shared<PiggyBank>();

    friend void BindPiggyBank(UIPiggyBank& ui, PiggyBank& piggyBank);

    DESCRIBE(UIPiggyBank, (UIPurchasable),
             (priceText, invalidPriceText, buyButton, invalidButton, progressBar, progressText, purchasable))
};

/// The store price of the piggy bank on its popup, once the store has one.
void BindPiggyBank(UIPiggyBank& ui, PiggyBank& piggyBank);

}  // namespace Tavimo::Runtime::UI

namespace Tavimo::Runtime::UI::PiggyBank {

/// While the bank is closed after a purchase: the time until it opens again; at that time the popup offers it anew.
class PiggyBankCountDown : public Engine::Component {
protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ActivePiggyPack();

    Engine::Ref<UIPiggyBank> uiPiggyBank;
    Engine::Ref<TimeUtility::MonoCountdown> monoCountdown;
    Engine::Ref<Engine::Object> countDownObject;

    DESCRIBE(PiggyBankCountDown, (), (uiPiggyBank, monoCountdown, countDownObject))
};

/// A bar of the bank's coins out of 6000, hidden while empty.
class PiggyBankProgress : public Engine::Component {
public:
    void SetupProgressBar();
    void ChangeVisual(int value);

protected:
    void OnCreate() override { SetupProgressBar(); }

private:
    Engine::Ref<SimpleSlider> progressBar;
    Engine::Ref<Engine::UI::Label> progressText;

    DESCRIBE(PiggyBankProgress, (), (progressBar, progressText))
};

/// The piggy bank on the win popup: a win puts 150 coins into it, and the coins drop into its bar.
class PiggyBankReward : public Engine::Component {
public:
    /// Deposits the win's coins (saved at once) and returns their drop; an empty sequence once the bank is bought.
    Engine::Tween RewardAndDoEffect();
    /// The drop of `addAmount` coins, already stored, from `effectorOwner` into the bar.
    Engine::Tween DoEffect(Engine::Transform& effectorOwner, int addAmount);

protected:
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::LayoutGroup> groupReward;
    Engine::Ref<Engine::Transform> target;
    Engine::Ref<Engine::Transform> source;
    Engine::Ref<PiggyBankProgress> piggyBank;
    Tavimo::Runtime::Presenter::RewardEffector::CoinRewardEffector coinRewardEffector;

    DESCRIBE(PiggyBankReward, (), (groupReward, target, source, piggyBank))
};

}  // namespace Tavimo::Runtime::UI::PiggyBank

/// The badge of the piggy-bank button: shown while the bank is full and not bought.
class PiggyBankNotification : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<PiggyBankNotification> {
public:
    void SetNotification();

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::Object> notification;

    DESCRIBE(PiggyBankNotification, (), (notification))
};

/// Reopens a bank whose 15 days are over when the home screen is made, and shows its button; the home sequence
/// then opens the popup once, on `setPopupPiggyBank`.
class PiggyBankDataManager : public Engine::Component {
public:
    static inline bool setPopupPiggyBank = false;

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::Object> bPiggyBank;

    DESCRIBE(PiggyBankDataManager, (), (bPiggyBank))
};

namespace Tavimo::Runtime {

/// The home screen's piggy-bank button: how full the bank is, shown only while it can be bought.
class ButtonPiggyBank : public Engine::Component, public IButtonAvailable {
public:
    Engine::Transform& Transform() override { return GetTransform(); }
    void CheckAvailable(std::function<void()> onAvailable, std::function<void()> onUnavailable) override;
    bool Available() const override { return purchasable->Available(); }
    /// Opens the popup; bound to its button.
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    Engine::Subscription buyPackSubscription;
    Engine::Ref<Engine::UI::Label> progressText;
    Engine::Ref<PiggyBankNotification> notification;
    std::shared_ptr<::PiggyBank> purchasable = std::make_shared<::PiggyBank>();

    DESCRIBE(ButtonPiggyBank, (), (progressText, notification, OnClick))
};

/// The win popup's piggy-bank deposit in the level-end effect chain.
class ShowRewardPiggyBankEffect : public IEffectNode {
public:
    Engine::Tween GetTween() override;

    DESCRIBE(ShowRewardPiggyBankEffect, (), ())
};

/// Registers the piggy bank's purchasable, views, adapter and effect node.
void RegisterPiggyBank();

}  // namespace Tavimo::Runtime

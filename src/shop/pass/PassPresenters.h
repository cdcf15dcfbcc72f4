#pragma once

#include "engine/records/Json.h"
#include "engine/tweens/Sequence.h"
#include "framework/pools/PoolManagerInGame.h"
#include "rewards/gifts/CoinGift.h"
#include "rewards/gifts/HeartGifts.h"
#include "rewards/gifts/PowerUpGift.h"
#include "rewards/presenters/MonoPresenter.h"
#include "rewards/presenters/RewardPool.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace Tavimo::Runtime::Iap {

/// The label that rises from a claimed pass reward: the gift's icon and amount, growing in, floating up and fading.
class PassRewardDisplay : public Engine::Component {
public:
    /// At `owner`'s place, showing `imageDisplay` and `content`; the tween is the whole rise and fade.
    Engine::Sequence Display(const std::string& imageDisplay, const std::string& content,
                             const Engine::Transform& owner, float duration);
    void ResetColor();
    Engine::Sequence DoEffect(float duration);
    bool TweenCompleted() const { return tweenCompleted; }

protected:
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::UI::Label> text;
    float scale = 1;
    float fadeTimeRate = 0.7f;
    bool tweenCompleted = false;

    DESCRIBE(PassRewardDisplay, (), (image, text, scale, fadeTimeRate))
};

class PassGiftRewardPool : public PrefabPoolInGame<PassRewardDisplay> {
    DESCRIBE(PassGiftRewardPool, (PrefabPoolInGame<PassRewardDisplay>), ())
};

/// The views of the pass track's lane items.
class TavimoPassPresentPool
    : public MonoRewardPool<Engine::Record, IPresenter, PassPresenterAttribute, TavimoPassPresentPool> {
    using Base = RewardPool<Engine::Record, IPresenter, PassPresenterAttribute>;
    DESCRIBE(TavimoPassPresentPool, (Base), ())
};

}  // namespace Tavimo::Runtime::Iap

namespace Tavimo::Runtime::Presenter {

/// A gift drawn inside a pass lane item. Its reward effect is a rising label of its icon and `textReward`; the view
/// itself stays in its item.
template <class T>
class MonoPassPresenter : public MonoPresenter<T> {
public:
    Engine::Sequence DoRewardEffect() override;

protected:
    void OnDisable() override;

    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::Transform> effectStart;
    std::string textReward;
};

/// Coins, with the pile that fits the amount.
class CoinPassPresenter : public MonoPassPresenter<CoinGift> {
public:
    struct CoinSprite {
        int minValue = 0;
        std::string sprite;

        DESCRIBE(CoinSprite, (), (minValue, sprite))
    };

    using MonoPassPresenter<CoinGift>::SetupInfo;
    void SetupInfo(const std::shared_ptr<CoinGift>& reward) override;
    void SetText(const std::string& text) override;
    /// The sprite of the largest threshold that `value` reaches; the first entry below every threshold.
    std::string GetIcon(int value) const;

private:
    Engine::Ref<Engine::UI::Label> coinText;
    std::vector<CoinSprite> iconSprites;

    DESCRIBE(CoinPassPresenter, (), (icon, effectStart, coinText, iconSprites))
};

class AddHeartPassPresenter : public MonoPassPresenter<Reward::AddHeartGift> {
public:
    using MonoPassPresenter<Reward::AddHeartGift>::SetupInfo;
    void SetupInfo(const std::shared_ptr<Reward::AddHeartGift>& reward) override;
    void SetText(const std::string& text) override;

private:
    Engine::Ref<Engine::UI::Label> amountText;

    DESCRIBE(AddHeartPassPresenter, (), (icon, effectStart, amountText))
};

/// Minutes of infinite lives, as "30 mins".
class InfHeartPassPresenter : public MonoPassPresenter<Reward::InfHeartGift> {
public:
    using MonoPassPresenter<Reward::InfHeartGift>::SetupInfo;
    void SetupInfo(const std::shared_ptr<Reward::InfHeartGift>& reward) override;
    void SetText(const std::string& text) override;

private:
    Engine::Ref<Engine::UI::Label> timeMinutesText;

    DESCRIBE(InfHeartPassPresenter, (), (icon, effectStart, timeMinutesText))
};

/// Boosters, as "x2".
template <class T>
class PowerUpPassPresenter : public MonoPassPresenter<T> {
public:
    using MonoPassPresenter<T>::SetupInfo;
    void SetupInfo(const std::shared_ptr<T>& reward) override;
    void SetText(const std::string& text) override;

protected:
    Engine::Ref<Engine::UI::Label> amountText;
};

}  // namespace Tavimo::Runtime::Presenter

namespace Tavimo::Runtime::Iap {

class HammerPassPresenter : public Presenter::PowerUpPassPresenter<Reward::HammerGift> {
    DESCRIBE(HammerPassPresenter, (), (icon, effectStart, amountText))
};
class SwapPassPresenter : public Presenter::PowerUpPassPresenter<Reward::SwapGift> {
    DESCRIBE(SwapPassPresenter, (), (icon, effectStart, amountText))
};
class RefreshPassPresenter : public Presenter::PowerUpPassPresenter<Reward::RefreshGift> {
    DESCRIBE(RefreshPassPresenter, (), (icon, effectStart, amountText))
};
class UndoPassPresenter : public Presenter::PowerUpPassPresenter<Reward::UndoGift> {
    DESCRIBE(UndoPassPresenter, (), (icon, effectStart, amountText))
};

void RegisterPassPresenters();

}  // namespace Tavimo::Runtime::Iap

/*
 * Declares the views that show coins, lives and boosters in a reward. A pool hands out a view,
 * SetupInfo fills it from a gift, and DoRewardEffect returns a flight that ends by releasing the
 * view for reuse. Placing and releasing come from MonoPresenter, so the classes here add only
 * text, effector and flight.
 */
#pragma once

#include "rewards/effects/RewardEffectors.h"
#include "rewards/gifts/CoinGift.h"
#include "rewards/gifts/HeartGifts.h"
#include "rewards/gifts/PowerUpGift.h"
#include "rewards/presenters/MonoPresenter.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

/// The coins of a reward: a pile and its amount, bursting into coins that count the counters up.
class CoinPresenter : public MonoPresenter<CoinGift> {
public:
    using MonoPresenter<CoinGift>::SetupInfo;
    // Also keeps the gift, whose value the flight needs later. The using declaration above keeps
    // the overload for untyped records visible, which this override would otherwise hide.
    void SetupInfo(const std::shared_ptr<CoinGift>& reward) override;
    void SetText(const std::string& text) override;
    Engine::Sequence DoRewardEffect() override;

private:
    Engine::Ref<Engine::UI::Label> coinText;
    // Stays set after the view is released, so a reused view must go through SetupInfo before it
    // flies again.
    std::shared_ptr<CoinGift> coinGift;
    Tavimo::Runtime::Presenter::RewardEffector::CoinRewardEffector coinRewardEffector;

    DESCRIBE(CoinPresenter, (), (coinText))
};

/// Flips a coin through its frames while enabled, starting at a random one.
class CoinAmin : public Engine::Component {
protected:
    void OnEnable() override;

private:
    // Never ends by itself and relies on OnEnable having checked that there are sprites.
    Engine::Routine Flip();

    Engine::Ref<Engine::UI::Image> image;
    int framePerSec = 30;
    std::vector<std::string> sprites;
    // Index into sprites, wrapped by remainder: with 6 frames, 5 is followed by 0. OnEnable
    // overwrites it with the random start.
    int currentSprite = 0;

    DESCRIBE(CoinAmin, (), (image, framePerSec, sprites, currentSprite))
};

namespace Tavimo::Runtime::Presenter {

// Shows a number of lives. Unlike the coin view it keeps no gift, because its effector is given
// only the transform and the amount matters just for the label.
class AddHeartPresenter : public MonoPresenter<Reward::AddHeartGift> {
public:
    using MonoPresenter<Reward::AddHeartGift>::SetupInfo;
    void SetupInfo(const std::shared_ptr<Reward::AddHeartGift>& reward) override;
    void SetText(const std::string& text) override;
    Engine::Sequence DoRewardEffect() override;

private:
    Engine::Ref<Engine::UI::Label> amountText;
    RewardEffector::HeartRewardEffector effector;

    DESCRIBE(AddHeartPresenter, (), (amountText, effector))
};

/// Minutes of infinite lives, as "30 mins".
class InfHeartPresenter : public MonoPresenter<Reward::InfHeartGift> {
public:
    using MonoPresenter<Reward::InfHeartGift>::SetupInfo;
    void SetupInfo(const std::shared_ptr<Reward::InfHeartGift>& reward) override;
    void SetText(const std::string& text) override;
    Engine::Sequence DoRewardEffect() override;

private:
    Engine::Ref<Engine::UI::Label> timeMinutesText;
    RewardEffector::HeartRewardEffector effector;

    DESCRIBE(InfHeartPresenter, (), (timeMinutesText, effector))
};

/// A booster and its count, darting to its button with the effector its template chose.
template <class T>
class PowerUpPresenter : public MonoPresenter<T> {
public:
    using MonoPresenter<T>::SetupInfo;
    void SetupInfo(const std::shared_ptr<T>& reward) override { SetText(reward->ToText()); }
    void SetText(const std::string& text) override;
    Engine::Sequence DoRewardEffect() override;

protected:
    Engine::Ref<Engine::UI::Label> amountText;
    // Held through a pointer to the base so that each template can bring its own kind of effector;
    // it may be null.
    std::shared_ptr<RewardEffector::ItemInGameRewardEffector> effector;
};

// Each booster needs a presenter class of its own: the pool matches templates to gift kinds by the
// presenter's exact type and throws when two templates share one.
class HammerPresenter : public PowerUpPresenter<Reward::HammerGift> {
    DESCRIBE(HammerPresenter, (), (amountText, effector))
};
class SwapPresenter : public PowerUpPresenter<Reward::SwapGift> {
    DESCRIBE(SwapPresenter, (), (amountText, effector))
};
class RefreshPresenter : public PowerUpPresenter<Reward::RefreshGift> {
    DESCRIBE(RefreshPresenter, (), (amountText, effector))
};
// Like its siblings, it lists the inherited fields itself, since the base template has no
// description.
class UndoPresenter : public PowerUpPresenter<Reward::UndoGift> {
    DESCRIBE(UndoPresenter, (), (amountText, effector))
};

}  // namespace Tavimo::Runtime::Presenter

#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

#include <functional>

/// The second-chance buttons of the lose popups: a revive or more moves, paid with coins (the price grows with each
/// purchase in the level) or with a rewarded ad (limited per level). Each hides its popup before the second chance.
namespace Tavimo::Runtime::UI {

class SecondChanceButton : public Engine::Component {
public:
    virtual void OnClick() = 0;

    /// The coin prices and move counts of this moment.
    static int RevivePrice();
    static int MoreMovesPrice();
    static int MoreMovesWithCoin();
    static int MoreMovesWithAds();
    /// "6 MORE\nSTACKS".
    static std::string MovesText(int moves);

protected:
    /// Hides the popup, then runs `then`.
    void HideThen(std::function<void()> then);
    /// Spends the coins, or opens the shop when they do not suffice.
    bool Spend(int price, const std::string& where);
    /// A rewarded ad; the no-ad notice when none can be shown.
    void WatchAd(const std::string& where, std::function<void()> then);

    Engine::Ref<Engine::Object> popUp;

    DESCRIBE(SecondChanceButton, (), (popUp))
};

/// A revive for a rewarded ad.
class ButtonRevive : public SecondChanceButton {
public:
    void OnClick() override;

    DESCRIBE(ButtonRevive, (SecondChanceButton), (OnClick))
};

class ButtonReviveWithCoin : public SecondChanceButton {
public:
    void OnClick() override;

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::UI::Label> priceText;

    DESCRIBE(ButtonReviveWithCoin, (SecondChanceButton), (priceText, OnClick))
};

class ButtonMoreMovesAds : public SecondChanceButton {
public:
    void OnClick() override;

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::UI::Label> movesCountText;

    DESCRIBE(ButtonMoreMovesAds, (SecondChanceButton), (movesCountText, OnClick))
};

class ButtonMoreMovesWithCoin : public SecondChanceButton {
public:
    void OnClick() override;

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::UI::Label> priceText;
    Engine::Ref<Engine::UI::Label> movesCountText;

    DESCRIBE(ButtonMoreMovesWithCoin, (SecondChanceButton), (priceText, movesCountText, OnClick))
};

}  // namespace Tavimo::Runtime::UI

#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

#include <functional>
#include <optional>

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
    /// Writes the price and the moves into the labels the template gives.
    void OnEnable() override;
    /// The coin price the button shows; none for an ad.
    virtual std::optional<int> Price() const { return std::nullopt; }
    /// The moves the button gives; none for a revive.
    virtual std::optional<int> Moves() const { return std::nullopt; }

    /// Hides the popup, then runs `then`.
    void HideThen(std::function<void()> then);
    /// Spends the coins, or opens the shop when they do not suffice.
    bool Spend(int price, const std::string& where);
    /// A rewarded ad; the no-ad notice when none can be shown.
    void WatchAd(const std::string& where, std::function<void()> then);

    Engine::Ref<Engine::Object> popUp;

private:
    Engine::Ref<Engine::UI::Label> priceText;
    Engine::Ref<Engine::UI::Label> movesCountText;

    DESCRIBE(SecondChanceButton, (), (popUp, priceText, movesCountText))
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
    std::optional<int> Price() const override { return RevivePrice(); }

    DESCRIBE(ButtonReviveWithCoin, (SecondChanceButton), (OnClick))
};

class ButtonMoreMovesAds : public SecondChanceButton {
public:
    void OnClick() override;

protected:
    std::optional<int> Moves() const override { return MoreMovesWithAds(); }

    DESCRIBE(ButtonMoreMovesAds, (SecondChanceButton), (OnClick))
};

class ButtonMoreMovesWithCoin : public SecondChanceButton {
public:
    void OnClick() override;

protected:
    std::optional<int> Price() const override { return MoreMovesPrice(); }
    std::optional<int> Moves() const override { return MoreMovesWithCoin(); }

    DESCRIBE(ButtonMoreMovesWithCoin, (SecondChanceButton), (OnClick))
};

}  // namespace Tavimo::Runtime::UI

#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "home/buildings/BrickGift.h"
#include "rewards/effects/RewardEffectors.h"
#include "rewards/gifts/CoinGift.h"
#include "rewards/presenters/IPresenter.h"
#include "session/sequences/ActionSequence.h"

#include <memory>

namespace Tavimo::Runtime::UI {

/// The win popup's coin reward, and its multiplier for a rewarded ad. The amounts are the configuration's when the
/// popup was made. The effect chain pays it: the coins (and bricks) are stored the moment the chain is built, and
/// the burst only shows them arriving.
class WinCoinReward : public Engine::Component {
public:
    /// Claims the coins (and the bricks while a city is still to build) and returns the burst to the counter.
    Engine::Tween DoRewardEffect();
    /// A rewarded ad for the multiplied coins; the next level follows them.
    void OnClick();
    /// The extra coins: (rate - 1) times the reward.
    void RewardExtraGift();

    int CoinValue() const { return gift ? gift->CoinValue() : 0; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    int extraRate = 3;
    Engine::Ref<Engine::Component> presenter;
    std::shared_ptr<IActionInvoker> invoker;
    Engine::Ref<Engine::Object> popup;
    Engine::Ref<Engine::Transform> sourceCoin;
    Engine::Ref<Engine::UI::Button> extraRewardBtn;
    Engine::Ref<Engine::UI::Label> extraText;

    std::shared_ptr<CoinGift> gift;
    std::shared_ptr<BrickGift> brickGift;
    Presenter::RewardEffector::CoinRewardEffector coinRewardEffector;

    DESCRIBE(WinCoinReward, (), (extraRate, presenter, invoker, popup, sourceCoin, extraRewardBtn, extraText, OnClick))
};

}  // namespace Tavimo::Runtime::UI

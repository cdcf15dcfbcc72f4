/*
 * Pays the win reward, and on request an ad-funded extra on top of it. Both gifts are built once
 * in `OnCreate` from the configuration, and the later methods read `gift` without a null check, so
 * creation must come first. Each payment claims its gift before starting the coin burst; after the
 * extra one, the end of the burst leads to the next level.
 */
#include "session/results/WinCoinReward.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "framework/services/Service.h"
#include "framework/services/ads/AdServices.h"
#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "net/data/Database.h"
#include "rewards/gifts/RewardText.h"
#include "session/results/WinPopUp.h"
#include "shop/ads/AdNotify.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Tavimo::Runtime::UI {

namespace {

using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

constexpr const char* WIN_WHERE = "Win_Reward";
constexpr const char* EXTRA_WHERE = "Win_x3Reward";
constexpr const char* EXTRA_AD_WHERE = "win_extra_coins";

}  // namespace

void WinCoinReward::OnCreate() {
    gift = std::make_shared<CoinGift>(VeltraConfig::Instance<Tavimo::RemoteConfig::CoinConfig>()->coinWinReward);
    brickGift = std::make_shared<BrickGift>(VeltraConfig::Instance<HomeBuildingConfig>()->brickWinReward);
    if (auto* view = dynamic_cast<IPresenter*>(presenter.Get())) {
        view->SetupInfo(gift);
        view->SetText("+" + Reward::FormatAmount(gift->CoinValue()));
    }
    if (extraText) {
        extraText->SetText(fmt::format("x{}", extraRate));
    }
}

void WinCoinReward::OnEnable() {
    if (extraRewardBtn) {
        extraRewardBtn->SetInteractable(true);
    }
}

Engine::Tween WinCoinReward::DoRewardEffect() {
    gift->ClaimGift(WIN_WHERE);
    // The same test decides whether `WinPopUp` shows its brick reward, so payment and display
    // follow one rule.
    if (WinPopUp::ShowsBricks()) {
        brickGift->ClaimGift(WIN_WHERE);
    }
    Engine::Transform& from = sourceCoin ? *sourceCoin : GetTransform();
    return coinRewardEffector.DoEffect(from, gift->CoinValue());
}

void WinCoinReward::OnClick() {
    // One ad per win: the button waits for the next showing of the popup.
    if (extraRewardBtn) {
        extraRewardBtn->SetInteractable(false);
    }
    // The popup may be gone by the time the ad reports back, so both callbacks check this
    // reference before touching the component.
    Engine::Ref<WinCoinReward> self(this);
    Brackwell::Runtime::Service<Brackwell::Runtime::IRewardedVideo>::Impl().Show(
        EXTRA_AD_WHERE, Database::Level(),
        [self] {
            if (self) {
                self->RewardExtraGift();
            }
        },
        [self] {
            AdNotify::Notify();
            if (self && self->extraRewardBtn) {
                // No reward was given on this path, so the player may try again.
                self->extraRewardBtn->SetInteractable(true);
            }
        });
}

void WinCoinReward::RewardExtraGift() {
    // The base reward was claimed separately: with rate 3 and 40 coins this adds (3 - 1) * 40 =
    // 80, for 120 in all. The product is taken in 64 bits and capped to the `int` range below; a
    // rate of 1 or less adds 0.
    const int64_t extra = extraRate > 1 ? int64_t{extraRate - 1} * gift->CoinValue() : 0;
    const int add = static_cast<int>(std::min<int64_t>(extra, std::numeric_limits<int>::max()));
    CoinGift(add).ClaimGift(EXTRA_WHERE);
    Engine::Transform& from = sourceCoin ? *sourceCoin : GetTransform();
    // The completion callback holds its own copies of the popup reference and the chain, so it
    // does not depend on this component still existing.
    Engine::Ref<Engine::Object> shown = popup;
    std::shared_ptr<IActionInvoker> chain = invoker;
    coinRewardEffector.DoEffect(from, add).OnComplete(
        [shown, chain] { ButtonNextLevel::NextLevel(shown.Get(), chain); });
}

}  // namespace Tavimo::Runtime::UI

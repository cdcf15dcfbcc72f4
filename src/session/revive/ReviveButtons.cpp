/*
 * Turns a tap on a second-chance button into a revive or extra moves. Coin buttons read their
 * price, try to spend it and stop if that fails; ad buttons wait for the ad's callback. Both then
 * hide the popup and call ReviveController once the hide completes. Prices come from the config
 * and from counters on LevelManager, move counts from the config and, for coins, the player
 * record.
 */
#include "session/revive/ReviveButtons.h"

#include "board/level/LevelManager.h"
#include "engine/scene/Object.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "framework/services/ads/AdServices.h"
#include "net/config/GameConfigs.h"
#include "net/config/VeltraConfig.h"
#include "net/data/Database.h"
#include "rewards/coins/ICoinManager.h"
#include "rewards/gifts/RewardText.h"
#include "session/revive/ReviveController.h"
#include "shop/ads/AdNotify.h"
#include "shop/ui/UIShop.h"

#include <algorithm>

namespace Tavimo::Runtime::UI {

namespace {

using Veltra::VeltraCore::Scripts::RemoteConfig::VeltraConfig;

ICoinManager& Coins() {
    return Brackwell::Runtime::Service<ICoinManager>::Impl();
}

const ReviveConfig& Config() {
    return *VeltraConfig::Instance<ReviveConfig>();
}

// Takes a pointer to member so that one null check serves both counters; with no level manager the
// count is 0 and the start price applies.
int Counter(int LevelManager::*counter) {
    const LevelManager* manager = LevelManager::Instance();
    return manager ? manager->*counter : 0;
}

void SetText(const Engine::Ref<Engine::UI::Label>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

}  // namespace

// Linear growth: with a start price of 100 and a step of 50, say, the third coin revive costs 100
// + 2 * 50 = 200.
int SecondChanceButton::RevivePrice() {
    return Config().reviveStartPrice + Counter(&LevelManager::reviveWithCoin) * Config().reviveAddPrice;
}

int SecondChanceButton::MoreMovesPrice() {
    return Config().moreMovesStartPrice + Counter(&LevelManager::moreMovesWithCoin) * Config().moreMovesAddPrice;
}

int SecondChanceButton::MoreMovesWithCoin() {
    const ReviveConfig& config = Config();
    // Grows with a count from the player record, not from the level, up to a cap: with start 5,
    // step 1 and cap 8, say, a count of 2 gives 7 and a count of 6 gives 8, not 11.
    return std::min(config.startMoreMovesWithCoin + config.addMovesCountWithCoin * Database::LoseNotMoreMovesCount(),
                    config.maxMovesWithCoin);
}

int SecondChanceButton::MoreMovesWithAds() {
    return Config().moreMovesWithAds;
}

std::string SecondChanceButton::MovesText(int moves) {
    return std::to_string(moves) + " MORE\nSTACKS";
}

// A label without a value keeps its template text: an ad button has no price, a revive button no
// moves.
void SecondChanceButton::OnEnable() {
    if (const std::optional<int> price = Price()) {
        SetText(priceText, Reward::FormatAmount(*price));
    }
    if (const std::optional<int> moves = Moves()) {
        SetText(movesCountText, MovesText(*moves));
    }
}

void SecondChanceButton::HideThen(std::function<void()> then) {
    if (!popUp) {
        then();
        return;
    }
    Brackwell::Runtime::PopUp::Hide(*popUp).OnComplete(std::move(then));
}

// On false nothing was bought, so the caller must stop there and leave its popup open.
bool SecondChanceButton::Spend(int price, const std::string& where) {
    if (!Coins().CheckAndSpendCoin(price, where)) {
        if (auto* shop = Brackwell::Runtime::PopUp::GetDefault<UIShop>()) {
            Brackwell::Runtime::DoShow(*shop);
        }
        return false;
    }
    Coins().OnCoinChange();
    return true;
}

void SecondChanceButton::WatchAd(const std::string& where, std::function<void()> then) {
    Brackwell::Runtime::Service<Brackwell::Runtime::IRewardedVideo>::Impl().Show(where, Database::Level(),
                                                                                 std::move(then), AdNotify::Notify);
}

void ButtonRevive::OnClick() {
    // The button may be gone when the ad ends; the callback then finds the Ref empty and does
    // nothing.
    WatchAd("ads_revive", [self = Engine::Ref<ButtonRevive>(this)] {
        if (self) {
            self->HideThen([] {
                if (auto* controller = ReviveController::Instance()) {
                    controller->Revive(true);
                }
            });
        }
    });
}

void ButtonReviveWithCoin::OnClick() {
    // The price is read before Revive raises its notice, so this purchase does not raise its own
    // price.
    if (!Spend(RevivePrice(), "InGame_Revive")) {
        return;
    }
    HideThen([] {
        if (auto* controller = ReviveController::Instance()) {
            controller->Revive(false);
        }
        Coins().OnCoinChange();
    });
}

void ButtonMoreMovesAds::OnClick() {
    const int moves = MoreMovesWithAds();
    WatchAd("ads_more_moves", [self = Engine::Ref<ButtonMoreMovesAds>(this), moves] {
        if (self) {
            self->HideThen([moves] {
                if (auto* controller = ReviveController::Instance()) {
                    controller->MoreMoves(moves, true);
                }
            });
        }
    });
}

void ButtonMoreMovesWithCoin::OnClick() {
    // Fixed at the click, so the later callback gives this number even if the config or the count
    // has changed by then.
    const int moves = MoreMovesWithCoin();
    if (!Spend(MoreMovesPrice(), "InGame_MoreMoves")) {
        return;
    }
    HideThen([moves] {
        if (auto* controller = ReviveController::Instance()) {
            controller->MoreMoves(moves, false);
        }
        Coins().OnCoinChange();
    });
}

}  // namespace Tavimo::Runtime::UI

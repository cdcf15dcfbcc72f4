#include "rewards/coins/CoinBar.h"

#include "engine/ui/Label.h"
#include "framework/services/Service.h"
#include "rewards/coins/ICoinManager.h"
#include "rewards/gifts/RewardText.h"

void CoinBar::OnEnable() {
    CoinManager::onCoinChange.Subscribe(*this, [this](int value) { UpdateCoinBar(value); });
    UpdateCoinBar(Brackwell::Runtime::Service<ICoinManager>::Impl().CurrentCoin());
}

void CoinBar::OnDisable() {
    CoinManager::onCoinChange.Unsubscribe(*this);
}

void CoinBar::UpdateCoinBar(int value) {
    if (amountText) {
        amountText->SetText(Tavimo::Runtime::Reward::FormatAmount(value));
    }
}

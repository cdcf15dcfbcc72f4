/*
 * Keeps a label in step with the coin balance by listening to the coin notice and to replaced
 * player records while the component is enabled.
 */
#include "rewards/coins/CoinBar.h"

#include "engine/ui/Label.h"
#include "framework/services/Service.h"
#include "net/data/Database.h"
#include "rewards/coins/ICoinManager.h"
#include "rewards/gifts/RewardText.h"

using Tavimo::Runtime::Database;

void CoinBar::OnEnable() {
    CoinManager::onCoinChange.Subscribe(*this, [this](int value) { UpdateCoinBar(value); });
    // A gift's coins reach the bar with its flight; a record replaced as a whole has no flight.
    Database::OnChanged.Subscribe(*this, [this](Database::Group group) {
        if (group == Database::Group::Record) {
            UpdateCoinBar(Brackwell::Runtime::Service<ICoinManager>::Impl().CurrentCoin());
        }
    });
    // Changes raised while the bar was disabled never reached it, so each enable reads the stored
    // balance afresh.
    UpdateCoinBar(Brackwell::Runtime::Service<ICoinManager>::Impl().CurrentCoin());
}

void CoinBar::OnDisable() {
    CoinManager::onCoinChange.Unsubscribe(*this);
    Database::OnChanged.Unsubscribe(*this);
}

void CoinBar::UpdateCoinBar(int value) {
    if (amountText) {
        amountText->SetText(Tavimo::Runtime::Reward::FormatAmount(value));
    }
}

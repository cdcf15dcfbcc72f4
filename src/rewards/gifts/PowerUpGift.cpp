/*
 * Adds a booster gift's amount to its stored count, then broadcasts the change.
 */
#include "rewards/gifts/PowerUpGift.h"

#include "engine/signals/Signals.h"
#include "net/data/Database.h"

namespace Tavimo::Runtime::Reward {

void PowerUpGift::AfterApply() {
    // Reached only through the claim that takes a source; `ClaimGift()` without arguments changes
    // the count with no signal and no log.
    Engine::Signals::Broadcast(PowerUpSignal{});
}

void HammerGift::ClaimGift() {
    Database::SetHammerAmount(Database::HammerAmount() + amount);
}

void SwapGift::ClaimGift() {
    Database::SetSwapAmount(Database::SwapAmount() + amount);
}

void RefreshGift::ClaimGift() {
    Database::SetRefreshAmount(Database::RefreshAmount() + amount);
}

void UndoGift::ClaimGift() {
    Database::SetUndoAmount(Database::UndoAmount() + amount);
}

}  // namespace Tavimo::Runtime::Reward

/*
 * Prepares a purchase test on top of the rewards fixture: balances are zeroed after the base
 * set-up, and a listener object carries the signal subscription.
 */
#pragma once

#include "../rewards/RewardsFixture.h"
#include "engine/signals/Signals.h"
#include "net/data/Database.h"
#include "shop/iap/IBuyPackSignal.h"

namespace Tavimo::Runtime {

/// No coins and no boosters to begin with, and the purchase signals counted.
class PurchaseFixture : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        Database::SetCoin(0);
        Database::SetHammerAmount(0);
        Database::SetSwapAmount(0);
        Database::SetRefreshAmount(0);
        Database::SetUndoAmount(0);
        owner = &Engine::Scene::Create("listener");
        // The handler captures this, so the subscription is kept as a member of the same fixture.
        bought = Engine::Signals::Subscribe<IBuyPackSignal>(*owner, [this](const IBuyPackSignal&) { ++signals; });
    }

    Engine::Object* owner = nullptr;
    Engine::Subscription bought;
    int signals = 0;
};

}  // namespace Tavimo::Runtime

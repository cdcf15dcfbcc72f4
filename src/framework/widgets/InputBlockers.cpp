/*
 * Shows and hides the blocker objects by switching their own active state. `BlockUI` decides from
 * a running count, `BlockUIInGame` from the latest call alone, which also sets two canvases'
 * sorting orders.
 */
#include "framework/widgets/InputBlockers.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace Tavimo::Runtime::UI {

void BlockUI::OnCreate() {
    SerializedMonoBehaviourSingleton::OnCreate();
    GetObject().SetActive(false);
}

void BlockUI::Block() {
    if (++blockCount >= 1) {
        GetObject().SetActive(true);
    }
}

void BlockUI::Unlock() {
    // After two `Block` calls the first `Unlock` leaves the count at 1 and the blocker up; the
    // second hides it.
    if (--blockCount <= 0) {
        GetObject().SetActive(false);
    }
}

void BlockUIInGame::OnCreate() {
    SerializedMonoBehaviourSingleton::OnCreate();
    GetObject().SetActive(false);
    // Read before any `Block` changes them, as these are the values `Unlock` restores. The 0 for a
    // missing canvas is never applied, since `Order` skips that canvas.
    defaultOrder = inputCanvas ? inputCanvas->SortingOrder() : 0;
    puOrder = puInputCanvas ? puInputCanvas->SortingOrder() : 0;
}

void BlockUIInGame::Order(int input, int booster) {
    if (inputCanvas) {
        inputCanvas->SetSortingOrder(input);
    }
    if (puInputCanvas) {
        puInputCanvas->SetSortingOrder(booster);
    }
}

void BlockUIInGame::Block(bool hasBlockControl) {
    // Both orders are set on each call, so `Block(true)` straight after `Block(false)` puts the
    // canvases back without an `Unlock` between.
    Order(hasBlockControl ? defaultOrder : INPUT_ORDER_ABOVE, hasBlockControl ? puOrder : BOOSTER_ORDER_ABOVE);
    liftsLevelInput = !hasBlockControl;
    GetObject().SetActive(true);
}

void BlockUIInGame::Unlock() {
    Order(defaultOrder, puOrder);
    liftsLevelInput = false;
    GetObject().SetActive(false);
}

}  // namespace Tavimo::Runtime::UI

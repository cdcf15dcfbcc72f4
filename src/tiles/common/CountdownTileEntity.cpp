/*
 * Keeps a turn counter and the ring that shows it in step: the ring takes the period as its steps
 * and the moves passed as its fill. While the count label is blocked the counter still runs and
 * the ring waits for the unblock handler.
 */
#include "tiles/common/CountdownTileEntity.h"

#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "tiles/common/ReverseFiller.h"

#include <algorithm>

namespace Tavimo::Runtime {

void CountdownTileEntity::SetTurns(int value) {
    turns = value;
    if (filler) {
        filler->SetSteps(value);
    }
}

void CountdownTileEntity::OnCreate() {
    TileEntity::OnCreate();
    ShowCountBlocker.OnBlocked.Subscribe(*this, [this](ShowCountBlockKey) {
        if (icon) {
            icon->SetActive(false);
        }
    });
    ShowCountBlocker.OnUnblocked.Subscribe(*this, [this](ShowCountBlockKey) {
        if (icon) {
            icon->SetActive(true);
        }
        if (filler) {
            filler->FillTo(Passed(), true);
        }
    });
}

void CountdownTileEntity::LateInitialize() {
    TileEntity::LateInitialize();
    if (filler) {
        filler->SetSteps(turns);
        // Completing the fill at once shows a part-used period without animation.
        filler->FillTo(Passed(), false).Complete();
    }
}

void CountdownTileEntity::CountDown() {
    // Stopping at 0 keeps Passed() within the period: with 3 turns it gives 0, 1, 2, 3, then stays
    // at 3 until Restart().
    remainingTurns = std::max(0, remainingTurns - 1);
    if (!ShowCountBlocker.IsBlocking() && filler) {
        filler->FillTo(Passed(), true);
    }
}

}  // namespace Tavimo::Runtime

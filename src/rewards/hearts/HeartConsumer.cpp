/*
 * Turns a retry, a teardown and a pause of the level scene into calls to the lives service, each
 * change followed by `OnUpdateData` so that listeners hear of it. `OnPause` and `OnDestroy` share
 * the background flag, which keeps one loss from being charged twice.
 */
#include "rewards/hearts/HeartConsumer.h"

#include "board/level/SavedLevelValidator.h"
#include "framework/services/Service.h"
#include "rewards/hearts/IHeartSystem.h"

namespace HeartSystem {
namespace {

IHeartSystem& Hearts() {
    return Brackwell::Runtime::Service<IHeartSystem>::Impl();
}

}  // namespace

bool HeartConsumer::OnSignal(const Tavimo::Runtime::RetrySignal&) {
    Hearts().LossHeart(LOSE_WHERE, 1);
    Hearts().OnUpdateData();
    // Forgetting a background charge here keeps a later resume from handing a life back.
    chargedInBackground = false;
    takenInBackground = 0;
    return true;
}

void HeartConsumer::OnDestroy() {
    MonoSubscriber::OnDestroy();
    if (Tavimo::Runtime::LevelCacheSupervisor::InLoseProgress() && !chargedInBackground) {
        Hearts().LossHeart(LOSE_WHERE, 1);
        Hearts().OnUpdateData();
    }
}

void HeartConsumer::OnPause(bool paused) {
    if (!Tavimo::Runtime::LevelCacheSupervisor::InLoseProgress()) {
        return;
    }
    if (paused && !chargedInBackground) {
        // The difference can be 0, with infinite lives or none left, and then the return gives
        // nothing back.
        const int before = Hearts().HeartCount();
        Hearts().LossHeart(1);
        takenInBackground = before - Hearts().HeartCount();
        chargedInBackground = true;
        Hearts().OnUpdateData();
    } else if (!paused && chargedInBackground) {
        Hearts().RecoveryHeart(takenInBackground);
        takenInBackground = 0;
        chargedInBackground = false;
        Hearts().OnUpdateData();
    }
}

}  // namespace HeartSystem

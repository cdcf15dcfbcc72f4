/*
 * Keeps the day-end callback registered with the countdown, if one is set, from creation to
 * destruction.
 */
#include "rewards/time/TimeManager.h"

void TimeManager::OnCreate() {
    if (countdown) {
        countdown->RegistryExpireTime(*this, [this] { OnNextDay(); });
    }
}

void TimeManager::OnDestroy() {
    if (countdown) {
        countdown->UnRegistryExpireTime(*this);
    }
}

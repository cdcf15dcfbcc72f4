/*
 * Decides whether a confirm card applies by asking the heart service and the player's database
 * afresh on each call.
 */
#include "session/confirm/DisplayConditions.h"

#include "framework/services/Service.h"
#include "net/data/Database.h"
#include "rewards/hearts/IHeartSystem.h"

namespace Tavimo::Runtime {

bool StillHaveHeart::IsValid() const {
    auto& hearts = Brackwell::Runtime::Service<HeartSystem::IHeartSystem>::Impl();
    return !hearts.IsInfHeart() && hearts.HeartCount() > 0;
}

// With minStreakToDisplay 3 at level 21, a current streak of 0 and a kept streak of 3 still pass;
// at level 20 neither streak matters.
bool RainbowWinStreak::IsValid() const {
    return Database::Level() > LEVEL_UNLOCK && (Database::WinStreakRainbowPowerUp() >= minStreakToDisplay ||
                                                Database::TempWinStreakRainbowPowerUp() >= minStreakToDisplay);
}

// The card data names conditions by these strings, so changing one breaks data that uses it.
void RegisterDisplayConditions() {
    using Engine::Types;
    Types::Record<AlwaysDisplay>("Tavimo.Runtime.AlwaysDisplay");
    Types::Record<NeverDisplay>("Tavimo.Runtime.NeverDisplay");
    Types::Record<StillHaveHeart>("Tavimo.Runtime.StillHaveHeart");
    Types::Record<RainbowWinStreak>("Tavimo.Runtime.RainbowWinStreak");
}

}  // namespace Tavimo::Runtime

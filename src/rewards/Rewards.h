#pragma once

namespace Tavimo::Runtime {

/// Gifts, coins, lives, timers and the reward screens.
void RegisterRewards();

}  // namespace Tavimo::Runtime

#pragma once

namespace Tavimo::Runtime::Leaderboard {

/// The leaderboard service, its messages, the ranking list kit and the leaderboard screens.
void RegisterLeaderboards();

}  // namespace Tavimo::Runtime::Leaderboard

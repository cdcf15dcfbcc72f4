#pragma once

namespace Tavimo::Runtime::Leaderboard::WeeklyContest {

/// The weekly contest: its messages, its stored state and its screen's components.
void RegisterWeeklyContest();

}  // namespace Tavimo::Runtime::Leaderboard::WeeklyContest

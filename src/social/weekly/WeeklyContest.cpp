#include "social/weekly/WeeklyContest.h"

#include "net/messages/MessageRegistry.h"
#include "social/weekly/WeeklyContestMessages.h"

namespace Tavimo::Runtime::Leaderboard::WeeklyContest {

void RegisterWeeklyContest() {
    Net::Register<ScWeeklyContestInitData>();
    Net::Register<ScWeeklyContestRank>();
}

}  // namespace Tavimo::Runtime::Leaderboard::WeeklyContest

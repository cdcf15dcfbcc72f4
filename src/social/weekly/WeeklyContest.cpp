#include "social/weekly/WeeklyContest.h"

#include "engine/records/Types.h"
#include "engine/templates/Template.h"
#include "net/messages/MessageRegistry.h"
#include "social/weekly/WeeklyContestEventManager.h"
#include "social/weekly/WeeklyContestMessages.h"

namespace Tavimo::Runtime::Leaderboard::WeeklyContest {

void RegisterWeeklyContest() {
    Net::Register<ScWeeklyContestInitData>();
    Net::Register<ScWeeklyContestRank>();
    Engine::Types::Component<WeeklyContestEventManager>("WeeklyContestEventManager");
    Engine::Types::Component<WeeklyContestRefresh>("WeeklyContestRefresh");
    Engine::Types::Component<CheckResetWeeklyLevel>("CheckResetWeeklyLevel");
    Engine::Types::Record<WeeklyContestTargetTime>("WeeklyContestTargetTime");
}

}  // namespace Tavimo::Runtime::Leaderboard::WeeklyContest

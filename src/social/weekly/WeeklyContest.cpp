/*
 * Registers what the weekly contest is built from in a single call: the server messages with the
 * network layer, and the components and one plain record with the engine's type registry. The
 * components and the record are filed under strings that match their class names.
 */
#include "social/weekly/WeeklyContest.h"

#include "engine/records/Types.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/ParticleSystem.h"
#include "framework/lists/SimpleListView.h"
#include "net/messages/MessageRegistry.h"
#include "social/leaderboard/PlayerProfilePreview.h"
#include "social/weekly/WeeklyContestBoard.h"
#include "social/weekly/WeeklyContestEventManager.h"
#include "social/weekly/WeeklyContestMessages.h"
#include "social/weekly/WeeklyContestResultChecker.h"
#include "social/weekly/WeeklyContestTutorialPopUp.h"

namespace Tavimo::Runtime::Leaderboard::WeeklyContest {

void RegisterWeeklyContest() {
    Net::Register<ScWeeklyContestInitData>();
    Net::Register<ScWeeklyContestRank>();
    // The string is independent of the C++ name: renaming a class leaves its registered name as it
    // was, while editing the string changes the name under which the type is known.
    Engine::Types::Component<WeeklyContestEventManager>("WeeklyContestEventManager");
    Engine::Types::Component<WeeklyContestRefresh>("WeeklyContestRefresh");
    Engine::Types::Component<CheckResetWeeklyLevel>("CheckResetWeeklyLevel");
    Engine::Types::Record<WeeklyContestTargetTime>("WeeklyContestTargetTime");
    // The ranking rows hold references to labels, images and the profile preview, which their own
    // header only forward-declares. The headers included above complete those types before these
    // templates are instantiated.
    Engine::Types::Component<WeeklyContestRankingElement>("WeeklyContestRankingElement");
    Engine::Types::Component<WeeklyContestTopRankingElement>("WeeklyContestTopRankingElement");
    Engine::Types::Component<WeeklyTopRankingBoard>("WeeklyTopRankingBoard");
    Engine::Types::Component<WeeklyContestBoard>("WeeklyContestBoard");
    Engine::Types::Component<ContinueEventButton>("ContinueEventButton");
    Engine::Types::Component<ElementContentContainer>("ElementContentContainer");
    Engine::Types::Component<ChangeWeekAnimator>("ChangeWeekAnimator");
    Engine::Types::Component<WeeklyContestResultChecker>("WeeklyContestResultChecker");
    Engine::Types::Component<WeeklyContestTimer>("WeeklyContestTimer");
    Engine::Types::Component<WeeklyContestPreviewReward>("WeeklyContestPreviewReward");
    Engine::Types::Component<WeeklyContestTutorialPopUp>("WeeklyContestTutorialPopUp");
}

}  // namespace Tavimo::Runtime::Leaderboard::WeeklyContest

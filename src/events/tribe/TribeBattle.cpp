/*
 * Makes the tribe battle known to the engine by one run through a fixed list: first the server
 * messages, then the service, the match, the lobby and the reward types, each under a name given
 * as a string. Nothing is created or started here. Components and records go to the engine's type
 * tables, and the tutorial popup also goes to the framework's table of popup kinds.
 */
#include "events/tribe/TribeBattle.h"

#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/world/Camera.h"
#include "events/tribe/TribeBattleCheckClaimRewards.h"
#include "events/tribe/TribeBattleMessages.h"
#include "events/tribe/TribeBattleService.h"
#include "events/tribe/lobby/TribeBattleBoard.h"
#include "events/tribe/lobby/TribeFindMatch.h"
#include "events/tribe/lobby/TribeLobby.h"
#include "events/tribe/lobby/TribeRewardPreview.h"
#include "events/tribe/lobby/TribeSelectBoard.h"
#include "events/tribe/match/TribeBattleTimer.h"
#include "events/tribe/match/TribeLevelManager.h"
#include "events/tribe/match/TribeMatchCompleteEffector.h"
#include "events/tribe/match/TribeMatchHUD.h"
#include "events/tribe/match/TribeMatchResultPopUp.h"
#include "events/tribe/match/TribeWinLoseManager.h"
#include "framework/popups/PopUpKinds.h"
#include "framework/widgets/UIEffectManager.h"
#include "home/profile/ProfilePreview.h"
#include "rewards/time/MonoCountdown.h"
#include "social/leaderboard/PlayerProfilePreview.h"
#include "social/leaderboard/RankPresenter.h"

namespace Tavimo::Runtime::Event::TribeBattle {

// A new component or record of the event needs its own line here and its header among the
// includes. The name is a literal of its own, not taken from the class, so renaming a class in C++
// leaves the registered name as it was; change the two apart only on purpose.
void RegisterTribeBattle() {
    CSSC::RegisterMessages();
    Engine::Types::Component<Service::TribeBattleService>("TribeBattleService");
    // Takes its execution order from LevelManager instead of a number of its own, so a change to
    // that constant reaches the tribe match too. The other components here are registered without
    // an order.
    Engine::Types::Component<TribeLevelManager>("TribeLevelManager", LevelManager::EXECUTION_ORDER);
    Engine::Types::Component<TribeClearHexSender>("TribeClearHexSender");
    Engine::Types::Component<TribeWinLoseManager>("TribeWinLoseManager");
    Engine::Types::Component<TribeMatchCompleteEffector>("TribeMatchCompleteEffector");
    // Records are registered under their full dotted name with the namespace, while components use
    // the bare class name. Keep to the form of the kind when adding one.
    Engine::Types::Record<TribeNextLevel>("Tavimo.Runtime.Event.TribeBattle.TribeNextLevel");
    Engine::Types::Record<TribeReplayLevel>("Tavimo.Runtime.Event.TribeBattle.TribeReplayLevel");
    Engine::Types::Record<TribeCameraResize>("Tavimo.Runtime.Event.TribeBattle.TribeCameraResize");
    Engine::Types::Component<TribeMatchHUD>("TribeMatchHUD");
    Engine::Types::Component<TribeBattleTimer>("TribeBattleTimer");
    Engine::Types::Component<TribeMatchResultEffect>("TribeMatchResultEffect");
    Engine::Types::Component<TribeMatchResultPopUp>("TribeMatchResultPopUp");
    Engine::Types::Component<TribeBattleGiveUpButton>("TribeBattleGiveUpButton");
    Engine::Types::Component<TribeBattleSettingsButton>("TribeBattleSettingsButton");
    Engine::Types::Component<TribeBattleInGameSettings>("TribeBattleInGameSettings");
    Engine::Types::Component<TribeBattleHomeButton>("TribeBattleHomeButton");
    Engine::Types::Record<TribeBattleTargetTime>("Tavimo.Runtime.Event.TribeBattle.TribeBattleTargetTime");
    Engine::Types::Component<TribeHomeButton>("TribeHomeButton");
    Engine::Types::Component<TribeTimerRefresher>("TribeTimerRefresher");
    Engine::Types::Component<TribeIntroPopUp>("TribeIntroPopUp");
    Engine::Types::Component<TribeBattlePopUp>("TribeBattlePopUp");
    Engine::Types::Component<TribeItem>("TribeItem");
    Engine::Types::Component<TribeSelectBoard>("TribeSelectBoard");
    Engine::Types::Component<TribeRankingElement>("TribeRankingElement");
    Engine::Types::Component<TribeRankingBoard>("TribeRankingBoard");
    Engine::Types::Component<TribeMemberRankingElement>("TribeMemberRankingElement");
    Engine::Types::Component<TribeMemberRankingBoard>("TribeMemberRankingBoard");
    Engine::Types::Component<TribeBattleBoard>("TribeBattleBoard");
    Engine::Types::Component<TribeBattlePlayButton>("TribeBattlePlayButton");
    Engine::Types::Component<TribeBattleMatchNotify>("TribeBattleMatchNotify");
    Engine::Types::Component<TribeBattleMatchScanning>("TribeBattleMatchScanning");
    Engine::Types::Component<TribeBattleFindMatchPopUp>("TribeBattleFindMatchPopUp");
    Engine::Types::Component<TribeRewardPreviewIcon>("TribeRewardPreviewIcon");
    Engine::Types::Component<TribeRewardPreviewer>("TribeRewardPreviewer");
    Engine::Types::Component<TribeHideRewardPreview>("TribeHideRewardPreview");
    Engine::Types::Component<TribeBattleCheckClaimRewards>("TribeBattleCheckClaimRewards");
    Engine::Types::Component<TribeBattleTutorialPopUp>("TribeBattleTutorialPopUp");
    // The tutorial is entered twice under the same name: as a component on the line above, and
    // here as a popup kind. The event's other popups are registered here as components alone, so
    // both lines must stay in step if the tutorial is renamed or removed.
    Brackwell::Runtime::PopUpKinds::Add<TribeBattleTutorialPopUp>("TribeBattleTutorialPopUp");
}

}  // namespace Tavimo::Runtime::Event::TribeBattle

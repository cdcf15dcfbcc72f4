#include "events/tribe/TribeBattle.h"

#include "engine/templates/Template.h"
#include "events/tribe/TribeBattleMessages.h"
#include "events/tribe/TribeBattleService.h"
#include "events/tribe/match/TribeBattleTimer.h"
#include "events/tribe/match/TribeLevelManager.h"
#include "events/tribe/match/TribeMatchCompleteEffector.h"
#include "events/tribe/match/TribeMatchHUD.h"
#include "events/tribe/match/TribeMatchResultPopUp.h"
#include "events/tribe/match/TribeWinLoseManager.h"
#include "framework/widgets/UIEffectManager.h"
#include "home/profile/ProfilePreview.h"

namespace Tavimo::Runtime::Event::TribeBattle {

void RegisterTribeBattle() {
    CSSC::RegisterMessages();
    Engine::Types::Component<Service::TribeBattleService>("TribeBattleService");
    Engine::Types::Component<TribeLevelManager>("TribeLevelManager", LevelManager::EXECUTION_ORDER);
    Engine::Types::Component<TribeClearHexSender>("TribeClearHexSender");
    Engine::Types::Component<TribeWinLoseManager>("TribeWinLoseManager");
    Engine::Types::Component<TribeMatchCompleteEffector>("TribeMatchCompleteEffector");
    Engine::Types::Record<TribeNextLevel>("Tavimo.Runtime.Event.TribeBattle.TribeNextLevel");
    Engine::Types::Record<TribeReplayLevel>("Tavimo.Runtime.Event.TribeBattle.TribeReplayLevel");
    Engine::Types::Component<TribeMatchHUD>("TribeMatchHUD");
    Engine::Types::Component<TribeBattleTimer>("TribeBattleTimer");
    Engine::Types::Component<TribeMatchResultEffect>("TribeMatchResultEffect");
    Engine::Types::Component<TribeMatchResultPopUp>("TribeMatchResultPopUp");
    Engine::Types::Component<TribeBattleGiveUpButton>("TribeBattleGiveUpButton");
    Engine::Types::Component<TribeBattleSettingsButton>("TribeBattleSettingsButton");
    Engine::Types::Component<TribeBattleInGameSettings>("TribeBattleInGameSettings");
    Engine::Types::Component<TribeBattleHomeButton>("TribeBattleHomeButton");
}

}  // namespace Tavimo::Runtime::Event::TribeBattle

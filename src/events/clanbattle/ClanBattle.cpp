/*
 * Makes the clan battle known to the engine through one call: the server messages first, then the
 * component types, one popup kind and one record. Each type is registered under a string that
 * repeats its class name, so renaming a class means changing both. Nothing is created here; the
 * call only fills the registries.
 */
#include "events/clanbattle/ClanBattle.h"

#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/clanbattle/ClanBattleHome.h"
#include "events/clanbattle/ClanBattleMessages.h"
#include "events/clanbattle/ClanBattlePopUp.h"
#include "events/clanbattle/ClanBattleService.h"
#include "framework/popups/PopUpKinds.h"
#include "rewards/time/MonoCountdown.h"
#include "social/leaderboard/PlayerProfilePreview.h"
#include "social/leaderboard/RankPresenter.h"

namespace Tavimo::Runtime::Event::ClanBattle {

void RegisterClanBattle() {
    RegisterMessages();
    Engine::Types::Component<ClanBattleService>("ClanBattleService");
    Engine::Types::Component<ClanBattleHomeManager>("ClanBattleHomeManager");
    Engine::Types::Component<ClanBattleHomeButton>("ClanBattleHomeButton");
    Engine::Types::Component<ClanBattleCheckWin>("ClanBattleCheckWin");
    Engine::Types::Component<ClanBattleCheckClaimReward>("ClanBattleCheckClaimReward");
    Engine::Types::Component<ClanBattleNotify>("ClanBattleNotify");
    Engine::Types::Component<ClanBattlePopUp>("ClanBattlePopUp");
    Engine::Types::Component<ClanBattleIntroBoard>("ClanBattleIntroBoard");
    Engine::Types::Component<ClanBattleProgressBoard>("ClanBattleProgressBoard");
    Engine::Types::Component<ClanBattleClaimButton>("ClanBattleClaimButton");
    Engine::Types::Component<ClanBattleRewardPreview>("ClanBattleRewardPreview");
    Engine::Types::Component<ClanRankingBoard>("ClanRankingBoard");
    Engine::Types::Component<ClanRankingElement>("ClanRankingElement");
    Engine::Types::Component<MemberRankingBoard>("MemberRankingBoard");
    Engine::Types::Component<MemberRankingElement>("MemberRankingElement");
    Engine::Types::Component<ClanMatchingPopUp>("ClanMatchingPopUp");
    Engine::Types::Component<ClanMatchingItem>("ClanMatchingItem");
    Engine::Types::Component<ClanBattleTutorialPopUp>("ClanBattleTutorialPopUp");
    // This popup is entered twice: as a component above, and here as a popup kind under the same
    // name.
    Brackwell::Runtime::PopUpKinds::Add<ClanBattleTutorialPopUp>("ClanBattleTutorialPopUp");
    // Registered as a record and not as a component, because it derives from the countdown's
    // target time strategy and has no scene object of its own. The countdowns receive it through a
    // shared pointer.
    Engine::Types::Record<ClanBattleTargetTime>("ClanBattleTargetTime");
}

}  // namespace Tavimo::Runtime::Event::ClanBattle

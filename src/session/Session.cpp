/*
 * Enters the level session's types into the engine's registry in a single call. Components and
 * records go in under a text name, some components also with an execution order, and network
 * messages go to a registry of their own. Several groups are entered through functions of their
 * own, called in the middle of the list. The calls pass no results to one another.
 */
#include "session/Session.h"

#include "board/view/HexShapeEffect.h"
#include "engine/records/Types.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/pools/PoolManagerInGame.h"
#include "framework/transitions/TransitionControl.h"
#include "framework/widgets/SimpleSlider.h"
#include "net/messages/MessageRegistry.h"
#include "session/confirm/ConfirmRetryController.h"
#include "session/confirm/DisplayConditions.h"
#include "session/confirm/UIInGameSetting.h"
#include "session/design/LevelDesign.h"
#include "session/design/LevelPreview.h"
#include "session/design/TavimoScreenshotLevelController.h"
#include "session/effects/EffectNodes.h"
#include "session/emoji/EmojiActions.h"
#include "session/emoji/EmojiSpawner.h"
#include "session/emoji/EmojiVisual.h"
#include "session/helpers/MonoClosePopUp.h"
#include "session/helpers/ShowMeshSize.h"
#include "session/helpers/Toast.h"
#include "session/hud/CanvasInGame.h"
#include "session/hud/StartLevelEvent.h"
#include "session/hud/TargetBar.h"
#include "session/hud/UIScore.h"
#include "session/loading/Loading.h"
#include "session/rating/RatingManager.h"
#include "session/rating/RatingPopup.h"
#include "session/results/LosePopUp.h"
#include "session/results/WinCoinReward.h"
#include "session/results/WinPopUp.h"
#include "session/retry/RetryHandler.h"
#include "session/revive/ReviveButtons.h"
#include "session/revive/ReviveController.h"
#include "session/rewards/WinRewards.h"
#include "session/sequences/ActionSequence.h"
#include "session/winlose/FirstTryWinCounter.h"
#include "session/winlose/LevelCompleteMessages.h"
#include "session/winlose/WinLoseManager.h"

namespace Tavimo::Runtime {

/// The flying hexagons of the score bar and the goal counters.
class HexShapeEffectPool : public PrefabPoolInGame<HexShapeEffect> {
    // The class adds no fields, as the empty last list shows; it gives this instance of the pool
    // template a type of its own to register.
    DESCRIBE(HexShapeEffectPool, (PrefabPoolInGame<HexShapeEffect>), ())
};

void RegisterSession() {
    using Engine::Types;
    // The order is taken from the class, so a change of the constant there needs no change here.
    // Components registered without a second argument leave their order to the registry.
    Types::Component<Loading>("Loading", Loading::EXECUTION_ORDER);
    Types::Component<LoadHome>("LoadHome");
    Types::Component<TargetBar>("TargetBar", TargetBar::EXECUTION_ORDER);
    Types::Component<UIScore>("UIScore");
    Types::Component<HexShapeEffect>("HexShapeEffect");
    // The pool's own body declares no EXECUTION_ORDER; the constant comes from its base,
    // PrefabPoolInGame.
    Types::Component<HexShapeEffectPool>("HexShapeEffectPool", HexShapeEffectPool::EXECUTION_ORDER);
    Types::Component<CanvasInGame>("CanvasInGame", CanvasInGame::EXECUTION_ORDER);
    Types::Component<LevelText>("LevelText");
    Types::Component<StartLevelEvent>("StartLevelEvent");
    Types::Component<TargetLevelPreview>("TargetLevelPreview");
    Types::Component<UILevelDesign>("UILevelDesign");
    Types::Component<UILoadTestLevel>("UILoadTestLevel");
    Types::Component<LevelDesignScreen>("LevelDesignScreen");
    // The text name leaves out the C++ namespace. Names from different namespaces therefore share
    // one flat set, and a new component needs a short name that no other one uses.
    Types::Component<Screenshot::TavimoScreenshotLevelController>("TavimoScreenshotLevelController");
    Types::Component<Veltra::Mosswork::VeltraLevelController>("VeltraLevelController");
    // A message is registered by its type alone, with no text name given here, and through Net
    // rather than Types because it is not a scene component.
    Net::Register<Veltra::Mosswork::SCGetLevelPreview>();
    Types::Component<WinLoseManager>("WinLoseManager");
    Types::Component<FirstTryWinCounter>("FirstTryWinCounter");
    Net::Register<ScCompleteLevelTavimo>();
    // The types of this group are not listed here; the same goes for the effect nodes, the retry
    // types and the display conditions below.
    RegisterActionSequences();
    Types::Component<DefaultToast>("DefaultToast");
    Types::Component<MonoClosePopUp>("MonoClosePopUp");
    Types::Component<ShowMeshSize>("ShowMeshSize");
    RegisterEffectNodes();
    Types::Component<RatingManager>("RatingManager", RatingManager::EXECUTION_ORDER);
    // A record, not a component, so it goes by a full dotted name. The plus sign joins a nested
    // class to its outer one, as .NET type names do, and the text must be changed by hand if
    // either class is renamed.
    Types::Record<RatingManager::CheckShowRating>("Tavimo.Runtime.RatingManager+CheckShowRating");
    Types::Component<RatingPopup>("RatingPopup");
    Types::Component<UIStar>("UIStar");
    RegisterRetry();
    RegisterDisplayConditions();
    // UI::WinPopUp is registered as plain "WinPopUp", so moving a class to another namespace
    // changes the type in its line but not the name.
    Types::Component<UI::WinPopUp>("WinPopUp");
    Types::Component<UI::LosePopUp>("LosePopUp");
    Types::Component<UI::OutOfMovePopup>("OutOfMovePopup");
    Types::Component<UI::ConfirmLoseButton>("ConfirmLoseButton");
    Types::Component<UI::ConfirmOutOfMoveButton>("ConfirmOutOfMoveButton");
    Types::Component<UI::ResultScore>("ResultScore");
    Types::Component<UI::ButtonNextLevel>("ButtonNextLevel");
    Types::Component<UI::WinCoinReward>("WinCoinReward");
    // The WinLose namespace is separate from the WinLoseManager class registered above, which lies
    // outside it.
    Types::Component<WinLose::WinRewardsManager>("WinRewardsManager");
    Types::Component<WinLose::CheckPassedWinRewards>("CheckPassedWinRewards");
    Types::Component<ConfirmRetryContent>("ConfirmRetryContent");
    Types::Component<ConfirmRetryController>("ConfirmRetryController");
    Types::Component<ConfirmRetryPopup>("ConfirmRetryPopup");
    Types::Component<UI::ConfirmRetryButton>("ConfirmRetryButton");
    Types::Component<UIInGameSetting>("UIInGameSetting");
    Types::Component<ButtonInGameSetting>("ButtonInGameSetting");
    Types::Component<UI::ReviveController>("ReviveController");
    // The revive types are spread over two namespaces, UI and WinLose, which their text names do
    // not show.
    Types::Component<WinLose::ReviveBomb>("ReviveBomb");
    Types::Component<UI::ButtonRevive>("ButtonRevive");
    Types::Component<UI::ButtonReviveWithCoin>("ButtonReviveWithCoin");
    Types::Component<UI::ButtonMoreMovesAds>("ButtonMoreMovesAds");
    Types::Component<UI::ButtonMoreMovesWithCoin>("ButtonMoreMovesWithCoin");
    Types::Component<EmojiVisual>("EmojiVisual");
    // As with the hexagons, the pool is given an execution order while the pooled component is
    // registered without one.
    Types::Component<EmojiVisualPool>("EmojiVisualPool", EmojiVisualPool::EXECUTION_ORDER);
    Types::Component<EmojiSpawner>("EmojiSpawner");
    Types::Component<EmojiEatAction>("EmojiEatAction");
    Types::Component<EmojiBoosterAction>("EmojiBoosterAction");
    Types::Component<EmojiWinLoseAction>("EmojiWinLoseAction");
}

}  // namespace Tavimo::Runtime

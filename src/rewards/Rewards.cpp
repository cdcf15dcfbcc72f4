/*
 * Registers the reward types with the engine under text names and sets a presenter type for each
 * gift kind recorded here. Plain data types go through `Types::Record` and scene components
 * through `Types::Component`, which takes an execution order as well where a class declares one.
 * The gifts come first, then the timers, the presenters and their pools, the flying effects, the
 * screens and the counters. The daily login, the daily rewards and the piggy bank register through
 * functions of their own, called at the end.
 */
#include "rewards/Rewards.h"

#include "engine/records/Types.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/transitions/TransitionControl.h"
#include "framework/widgets/SimpleSlider.h"
#include "rewards/coins/CoinBar.h"
#include "rewards/daily/DailyLogin.h"
#include "rewards/daily/DailyRewards.h"
#include "rewards/display/ChestView.h"
#include "rewards/display/GiftClaimButton.h"
#include "rewards/display/GiftPackageDisplay.h"
#include "rewards/display/PreviewRewardDisplay.h"
#include "rewards/effects/EffectHelper.h"
#include "rewards/effects/RewardEffectLayer.h"
#include "rewards/effects/RewardEffectors.h"
#include "rewards/effects/RewardTargets.h"
#include "rewards/gifts/CoinGift.h"
#include "rewards/gifts/HeartGifts.h"
#include "rewards/gifts/PowerUpGift.h"
#include "rewards/gifts/RewardCombiner.h"
#include "rewards/hearts/HeartConsumer.h"
#include "rewards/hearts/HeartDisplay.h"
#include "rewards/hearts/HeartTargetTimes.h"
#include "rewards/piggybank/PiggyBank.h"
#include "rewards/presenters/GiftPresenters.h"
#include "rewards/time/MonoCountdown.h"
#include "rewards/time/TimeManager.h"

namespace Tavimo::Runtime {

void RegisterRewards() {
    using Engine::Types;
    using namespace Reward;

    // The name is a separate argument and need not follow the C++ name: `CoinGift` goes without a
    // namespace while the six other gifts carry the full `Tavimo.Runtime.Reward.` prefix. Renaming
    // a class therefore leaves its registered name alone, and making the prefixes uniform would
    // change the names themselves.
    Types::Record<CoinGift>("CoinGift");
    Types::Record<AddHeartGift>("Tavimo.Runtime.Reward.AddHeartGift");
    Types::Record<InfHeartGift>("Tavimo.Runtime.Reward.InfHeartGift");
    Types::Record<HammerGift>("Tavimo.Runtime.Reward.HammerGift");
    Types::Record<SwapGift>("Tavimo.Runtime.Reward.SwapGift");
    Types::Record<RefreshGift>("Tavimo.Runtime.Reward.RefreshGift");
    Types::Record<UndoGift>("Tavimo.Runtime.Reward.UndoGift");
    // Runs once the seven gift kinds above are recorded; a new kind belongs above this call with
    // the others.
    RewardCombiner::Initialize();

    // These names mix two styles too: `EndWeekTargetTime` and the two heart times keep a
    // qualifier, while `DailyTargetTime` and `UtcDailyTargetTime` drop theirs.
    Types::Record<TimeUtility::EndWeekTargetTime>("TimeUtility.EndWeekTargetTime");
    Types::Record<TimeUtility::DailyTargetTime>("DailyTargetTime");
    Types::Record<TimeUtility::UtcDailyTargetTime>("UtcDailyTargetTime");
    Types::Record<DailyRewardFreeTargetTime>("DailyRewardFreeTargetTime");
    Types::Record<HeartSystem::HeartRecoveryTargetTime>("HeartSystem.HeartRecoveryTargetTime");
    Types::Record<HeartSystem::HeartInfExpireTargetTime>("HeartSystem.HeartInfExpireTargetTime");
    // The three countdown components share the order declared by `MonoCountdown`, so a change to
    // that one constant moves them together. `TimeManager` is registered without an order.
    const int countdownOrder = TimeUtility::MonoCountdown::EXECUTION_ORDER;
    Types::Component<TimeUtility::RemainTimeCountdown>("RemainTimeCountdown", countdownOrder);
    Types::Component<TimeUtility::RemainTimeDisplay>("RemainTimeDisplay", countdownOrder);
    Types::Component<TimeUtility::SuffixRemainTimeDisplay>("SuffixRemainTimeDisplay", countdownOrder);
    Types::Component<TimeManager>("TimeManager");

    using namespace Presenter;
    using namespace Presenter::RewardEffector;
    // Ties a gift type to its presenter type at compile time, one line for each gift recorded
    // above. A new gift kind needs three entries in this function: its record, its pairing here
    // and the component registration of its presenter below.
    RewardAttribute<PresenterAttribute>::Set<CoinGift, CoinPresenter>();
    RewardAttribute<PresenterAttribute>::Set<AddHeartGift, AddHeartPresenter>();
    RewardAttribute<PresenterAttribute>::Set<InfHeartGift, InfHeartPresenter>();
    RewardAttribute<PresenterAttribute>::Set<HammerGift, HammerPresenter>();
    RewardAttribute<PresenterAttribute>::Set<SwapGift, SwapPresenter>();
    RewardAttribute<PresenterAttribute>::Set<RefreshGift, RefreshPresenter>();
    RewardAttribute<PresenterAttribute>::Set<UndoGift, UndoPresenter>();
    // Both pools pass their own `EXECUTION_ORDER`, while the presenters registered after them pass
    // none.
    Types::Component<PresentPool>("PresentPool", PresentPool::EXECUTION_ORDER);
    Types::Component<PreviewPresentPool>("PreviewPresentPool", PreviewPresentPool::EXECUTION_ORDER);
    Types::Component<CoinPresenter>("CoinPresenter");
    Types::Component<AddHeartPresenter>("AddHeartPresenter");
    Types::Component<InfHeartPresenter>("InfHeartPresenter");
    Types::Component<HammerPresenter>("HammerPresenter");
    Types::Component<SwapPresenter>("SwapPresenter");
    Types::Component<RefreshPresenter>("RefreshPresenter");
    Types::Component<UndoPresenter>("UndoPresenter");
    Types::Component<CoinAmin>("CoinAmin");

    // Effectors and targets are records, not components. Six of the targets match an effector by
    // name; `ItemInGameRewardTarget` is the one without a counterpart.
    Types::Record<CoinRewardEffector>("CoinRewardEffector");
    Types::Record<HeartRewardEffector>("HeartRewardEffector");
    Types::Record<HammerRewardEffector>("HammerRewardEffector");
    Types::Record<SwapRewardEffector>("SwapRewardEffector");
    Types::Record<RefreshRewardEffector>("RefreshRewardEffector");
    Types::Record<UndoRewardEffector>("UndoRewardEffector");
    Types::Record<CoinRewardTarget>("CoinRewardTarget");
    Types::Record<HeartRewardTarget>("HeartRewardTarget");
    Types::Record<HammerRewardTarget>("HammerRewardTarget");
    Types::Record<SwapRewardTarget>("SwapRewardTarget");
    Types::Record<RefreshRewardTarget>("RefreshRewardTarget");
    Types::Record<UndoRewardTarget>("UndoRewardTarget");
    Types::Record<ItemInGameRewardTarget>("ItemInGameRewardTarget");
    Types::Component<TargetReward>("TargetReward");
    // The layer and the two effect pools each bring an order of their own; `CoinEffect` and
    // `BlinkEffect`, the effects themselves, do not.
    Types::Component<RewardEffectLayer>("RewardEffectLayer", RewardEffectLayer::EXECUTION_ORDER);
    Types::Component<CoinEffect>("CoinEffect");
    Types::Component<CoinEffectPool>("CoinEffectPool", CoinEffectPool::EXECUTION_ORDER);
    Types::Component<BlinkEffect>("BlinkEffect");
    Types::Component<BlinkEffectPool>("BlinkEffectPool", BlinkEffectPool::EXECUTION_ORDER);

    Types::Component<GiftPackageDisplay>("GiftPackageDisplay");
    Types::Component<PreviewRewardDisplay>("PreviewRewardDisplay");
    Types::Component<ChestViewElement>("ChestViewElement");
    Types::Component<ChestView>("ChestView");
    Types::Component<GiftClaimButtonPresenter>("GiftClaimButtonPresenter");

    Types::Component<CoinBar>("CoinBar");
    // The heart components live in the `HeartSystem` namespace but are registered under bare
    // names, unlike the heart target times above.
    Types::Component<HeartSystem::HeartConsumer>("HeartConsumer");
    Types::Component<HeartSystem::HeartBar>("HeartBar");
    Types::Component<HeartSystem::HeartInfoPopup>("HeartInfoPopup");
    Types::Component<HeartSystem::ShowHeartPopup>("ShowHeartPopup");
    Types::Component<HeartSystem::RecoveryHeartByCoin>("RecoveryHeartByCoin");
    Types::Component<HeartSystem::RecoveryHeartByAds>("RecoveryHeartByAds");

    // Components of these three features are added in their own registration functions, so a new
    // calendar component goes into `RegisterDailyLogin` and not into this list.
    RegisterDailyLogin();
    RegisterDailyRewards();
    RegisterPiggyBank();
}

}  // namespace Tavimo::Runtime

/*
 * Offers a day's rewards: ad rewards taken in order, a free one with a wait of its own, and a
 * badge that counts what is left. What links them is the milestone in Database, the number of ad
 * rewards taken. An ad button plays a video, then has the manager store the next milestone, tick
 * the card and start the bar, and after that the gift is claimed and shown. The bar's last step
 * refreshes the badge and opens the next card. The free button bypasses the manager and goes by a
 * stored expiry time.
 */
#include "rewards/daily/DailyRewards.h"

#include "engine/records/Types.h"
#include "engine/scene/Object.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Label.h"
#include "framework/popups/PopUp.h"
#include "framework/services/Service.h"
#include "framework/services/ads/AdServices.h"
#include "framework/widgets/SimpleSlider.h"
#include "net/config/GameConfigs.h"
#include "net/data/Database.h"
#include "rewards/display/RewardDisplayUtility.h"
#include "rewards/effects/PresentUtility.h"
#include "rewards/gifts/CoinGift.h"
#include "rewards/gifts/HeartGifts.h"
#include "rewards/time/MonoCountdown.h"
#include "rewards/time/TimeSchedulers.h"
#include "shop/ads/AdNotify.h"

#include <algorithm>

namespace {

using Tavimo::Runtime::Database;

constexpr float TICK_SECONDS = 0.2f;
// Length of each step of the bar: a claim with its check, bar and dot all present plays for 3 x
// 0.5 = 1.5 seconds.
constexpr float BAR_SECONDS = 0.5f;
// Entries count from 0, so this is the fourth; its value goes into an InfHeartGift, where other
// entries become coins.
constexpr int INF_HEART_ENTRY = 3;
constexpr float FREE_WAIT_HOURS = 1;

// An unset scene reference is skipped here, so the methods below can pass their icons without
// testing them first.
void SetActive(const Engine::Ref<Engine::Object>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

/// Entry `index` of the configured daily rewards; one the configuration lacks counts as one it cannot read.
int DailyRewardValue(int index) {
    const std::vector<int>& values = Tavimo::RemoteConfig::CoinConfigUtility::CoinDailyReward();
    return index >= 0 && index < static_cast<int>(values.size())
               ? values[index]
               : Tavimo::RemoteConfig::CoinConfigUtility::UNREADABLE_DAILY_REWARD;
}

bool FreeRewardReady() {
    return Database::DailyRewardFreeRewardExpireTime() <= Platform::Clock::UtcNow();
}

/// Today's milestone: yesterday's stored one counts as none once the UTC day has changed.
int TodaysMilestone() {
    return DailyRewardRemainingReward::IsChangeDay() ? 0 : Database::DailyRewardMilestone();
}

// Claim runs before Show on the same one-gift list; `where` goes to Claim alone.
void ShowGift(const std::shared_ptr<IGift>& gift, const std::string& where) {
    const std::vector<std::shared_ptr<IGift>> gifts{gift};
    Tavimo::Runtime::Reward::RewardDisplayUtility::Claim(gifts, where);
    Tavimo::Runtime::Reward::RewardDisplayUtility::Show(gifts);
}

}  // namespace

// Shows one state of three, with taken winning over ready: (true, true) leaves the tick alone, and
// (false, false) the not-ready icon.
void DailyRewardElement::SetupButton(bool isReady, bool isClaimed) {
    SetActive(claimedIcon, isClaimed);
    SetActive(notReadyIcon, !isReady && !isClaimed);
    SetActive(readyIcon, isReady && !isClaimed);
    SetActive(readyButton, isReady && !isClaimed);
    // OnClaimReward shrinks the tick to 0 before it pops in, so a card set up afresh puts it back
    // to full size.
    if (claimedIcon) {
        claimedIcon->GetTransform().SetLocalScale({1, 1, 1});
    }
}

void DailyRewardElement::OnClaimReward() {
    SetActive(notReadyIcon, false);
    SetActive(readyIcon, false);
    SetActive(readyButton, false);
    // Shrunk before it is switched on, so that the tick does not appear at full size before the
    // tween grows it from 0 to 1.
    if (claimedIcon) {
        claimedIcon->GetTransform().SetLocalScale({0, 0, 0});
        claimedIcon->SetActive(true);
        Engine::Tweens::Scale(claimedIcon->GetTransform(), 1, TICK_SECONDS)
            .SetEase(Engine::Ease::OutBack)
            .SetTarget(*this);
    }
}

// Answers true once per change: with 99 stored and today 100 it stores 100 and returns true, and
// the next call returns false. Whoever gets the true must therefore run OnNextDay, or the old
// milestone carries over into the new day.
bool DailyRewardManager::IsChangeDay() {
    const int today = TimeUtility::WeekEventScheduler::GetDaySinceStart();
    const int stored = Database::DailyRewardDay();
    if (stored != NO_DAY && stored == today) {
        return false;
    }
    Database::SetDailyRewardDay(today);
    return stored != NO_DAY;
}

void DailyRewardManager::OnCreate() {
    SerializedMonoBehaviourSingleton::OnCreate();
    if (countdown) {
        countdown->RegistryExpireTime(*this, [this] { OnNextDay(); });
    }
    // Draws the stored milestone without asking for the day; OnEnable clears the drawing when the
    // day has changed. With milestone 2, checks 0 and 1 and dot 2 are on.
    const int milestone = Database::DailyRewardMilestone();
    if (progressBar) {
        progressBar->SetMaxValue(3);
        progressBar->SetValue(static_cast<float>(milestone));
    }
    for (int i = 0; i < static_cast<int>(checks.size()); ++i) {
        SetActive(checks[i], i < std::min(milestone, maxMilestone));
    }
    for (int i = 0; i < static_cast<int>(dots.size()); ++i) {
        SetActive(dots[i], i == milestone);
    }
}

void DailyRewardManager::OnEnable() {
    if (IsChangeDay()) {
        OnNextDay();
    } else {
        Initialize();
    }
}

void DailyRewardManager::Initialize() {
    currentMilestone = Database::DailyRewardMilestone();
    SetElementStates();
}

void DailyRewardManager::SetElementStates() {
    for (int i = 0; i < static_cast<int>(dailyRewardElements.size()); ++i) {
        if (dailyRewardElements[i]) {
            // With currentMilestone 2, cards 0 and 1 are taken, card 2 is ready and card 3 waits;
            // at 4 there is no ready card among the four.
            dailyRewardElements[i]->SetupButton(i == currentMilestone, i < currentMilestone);
        }
    }
}

// SetElementStates goes by currentMilestone, so that must be 0 before the call at the end; card 0
// then becomes ready and the others wait.
void DailyRewardManager::OnNextDay() {
    currentMilestone = 0;
    Database::SetDailyRewardMilestone(0);
    if (progressBar) {
        progressBar->SetValue(0);
    }
    for (const auto& check : checks) {
        SetActive(check, false);
    }
    for (int i = 0; i < static_cast<int>(dots.size()); ++i) {
        SetActive(dots[i], i == 0);
    }
    SetElementStates();
}

// Goes by the stored milestone, not by currentMilestone, which lags behind until the bar's last
// callback. With 1 stored it stores 2, ticks card 1 and plays the bar for reward 1. The false at
// four taken tells the button to give no gift.
bool DailyRewardManager::OnClaimReward() {
    const int milestone = Database::DailyRewardMilestone();
    if (milestone >= maxMilestone) {
        return false;
    }
    Database::SetDailyRewardMilestone(milestone + 1);
    if (milestone < static_cast<int>(dailyRewardElements.size()) && dailyRewardElements[milestone]) {
        dailyRewardElements[milestone]->OnClaimReward();
    }
    PlayBar(milestone);
    return true;
}

// Appends up to three steps, check, bar and dot, and leaves out one whose object is unset or
// beyond its list. After reward 0, check 0 pops in, the slider runs to 1 and dot 1 grows; after
// reward 3, CalculateProgress holds slider and dot at 3.
void DailyRewardManager::PlayBar(int milestone) {
    Engine::Sequence bar;
    if (milestone < static_cast<int>(checks.size()) && checks[milestone]) {
        Engine::Transform& check = checks[milestone]->GetTransform();
        check.SetLocalScale({0, 0, 0});
        checks[milestone]->SetActive(true);
        bar.Append(Engine::Tweens::Scale(check, 1, BAR_SECONDS));
    }
    if (progressBar) {
        Engine::Ref<Tavimo::Runtime::UI::SimpleSlider> slider = progressBar;
        // The tween goes on after this method returns, so both lambdas hold their own reference
        // and test it at every step in case the slider has gone.
        bar.Append(Engine::Tweens::To([slider] { return slider ? slider->Value() : 0.0f; },
                                      [slider](float value) {
                                          if (slider) {
                                              slider->SetValue(value);
                                          }
                                      },
                                      static_cast<float>(CalculateProgress(milestone)), BAR_SECONDS));
    }
    const int dot = CalculateProgress(milestone);
    if (dot < static_cast<int>(dots.size()) && dots[dot]) {
        Engine::Ref<Engine::Object> shown = dots[dot];
        // Switched on from a callback, so that a hidden dot stays hidden until the steps before it
        // have played.
        bar.AppendCallback([shown] {
            if (shown) {
                shown->SetActive(true);
                shown->GetTransform().SetLocalScale({0, 0, 0});
            }
        });
        bar.Append(Engine::Tweens::Scale(dots[dot]->GetTransform(), 1, BAR_SECONDS));
    }
    // Comes last: only now does currentMilestone move on and the next card open. The badge takes
    // the milestone from the store, not the captured one. After the fourth reward currentMilestone
    // is 4 and no further card opens.
    bar.AppendCallback([this, milestone] {
        currentMilestone = milestone + 1;
        if (auto* badge = DailyRewardRemainingReward::Instance()) {
            badge->UpdateUnclaimReward(Database::DailyRewardMilestone());
        }
        if (currentMilestone < maxMilestone && currentMilestone < static_cast<int>(dailyRewardElements.size()) &&
            dailyRewardElements[currentMilestone]) {
            dailyRewardElements[currentMilestone]->SetupButton(true, false);
        }
    });
    bar.SetTarget(*this);
}

// Present can run twice for one button, from here and from the button's own OnCreate; the second
// run finds the gift already set and keeps it.
void DailyRewardElement::OnCreate() {
    if (!claimButton) {
        // A card template leaves its button to the screen that places the card.
        claimButton = GetObject().GetComponentInChildren<DailyRewardClaimButton>(true);
    }
    if (claimButton) {
        claimButton->Present();
    }
}

void DailyRewardClaimButton::OnCreate() {
    Present();
}

void DailyRewardClaimButton::Present() {
    const int value = DailyRewardValue(rewardIndex);
    if (!GiftValue()) {
        // The cast gives both branches a common type, since pointers to the two gift classes do
        // not convert to each other.
        SetGiftValue(
            rewardIndex == INF_HEART_ENTRY
                ? std::static_pointer_cast<IGift>(std::make_shared<Tavimo::Runtime::Reward::InfHeartGift>(value))
                : std::make_shared<CoinGift>(value));
    }
    GiftClaimButtonPresenter::OnCreate();
}

void DailyRewardClaimButton::OnButtonClick() {
    // The ad's callback may come when the button no longer exists, so it captures a reference that
    // can be tested instead of a bare `this`.
    Engine::Ref<DailyRewardClaimButton> self(this);
    Brackwell::Runtime::Service<Brackwell::Runtime::IRewardedVideo>::Impl().Show(
        adWhere, Database::Level(),
        [self] {
            auto* manager = DailyRewardManager::Instance();
            // OnClaimReward stores a milestone, so it must stay the last test: called before the
            // others, it could use up a reward with no button left to supply the gift. It is not
            // told which button was tapped and advances whichever milestone is next.
            if (!self || !manager || !manager->OnClaimReward()) {
                return;
            }
            ShowGift(self->GiftValue(), self->adWhere);
        },
        [] { Tavimo::Runtime::AdNotify::Notify(); });
}

void DailyRewardClaimButtonFree::OnCreate() {
    if (!GiftValue()) {
        SetGiftValue(std::make_shared<CoinGift>(DailyRewardValue(0)));
    }
    GiftClaimButtonPresenter::OnCreate();
}

void DailyRewardClaimButtonFree::OnButtonClick() {
    if (!DailyRewardFreeButtonController::Available()) {
        return;
    }
    // The new expiry must be stored before the badge is updated, because the badge works out its
    // count from it. A reward taken at 10:00 stores 11:00, FreeRewardReady turns false, and the
    // count drops by one.
    Database::SetDailyRewardFreeRewardExpireTime(Platform::Clock::UtcNow() +
                                                 Platform::TimeSpan::FromHours(FREE_WAIT_HOURS));
    if (auto* controller = DailyRewardFreeButtonController::Instance()) {
        controller->OnClaimReward();
    }
    if (auto* badge = DailyRewardRemainingReward::Instance()) {
        badge->UpdateUnclaimReward(TodaysMilestone());
    }
    ShowGift(GiftValue(), adWhere);
}

bool DailyRewardFreeButtonController::Available() {
    return Database::DailyRewardFreeRewardExpireTime() < Platform::Clock::UtcNow();
}

// The countdown is registered only while enabled, so an end reached in the meantime goes unheard;
// asking Available() on each enable catches up with it.
void DailyRewardFreeButtonController::OnEnable() {
    ShowReady(Available());
    if (countdown) {
        countdown->RegistryExpireTime(*this, [this] { ShowReady(true); });
    }
}

void DailyRewardFreeButtonController::OnDisable() {
    if (countdown) {
        countdown->UnRegistryExpireTime(*this);
    }
}

void DailyRewardFreeButtonController::OnClaimReward() {
    ShowReady(false);
    if (countdown) {
        // Counts afresh to the new end of the wait.
        countdown->SetupTargetTime(countdown->TargetTimeStrategy());
    }
}

void DailyRewardFreeButtonController::ShowReady(bool ready) {
    SetActive(readyIcon, ready);
    SetActive(notReadyIcon, !ready);
}

// Must not store the day: the manager's own check would then find today already stored and skip
// its reset.
bool DailyRewardRemainingReward::IsChangeDay() {
    const int stored = Database::DailyRewardDay();
    return stored != DailyRewardManager::NO_DAY && stored != TimeUtility::WeekEventScheduler::GetDaySinceStart();
}

// The day countdown stays registered while the badge is disabled; freeRewardCountdown is
// registered and dropped with each enable and disable.
void DailyRewardRemainingReward::OnCreate() {
    SerializedMonoBehaviourSingleton::OnCreate();
    if (countdown) {
        countdown->RegistryExpireTime(*this, [this] { ResetUnclaimReward(); });
    }
}

void DailyRewardRemainingReward::OnEnable() {
    if (freeRewardCountdown) {
        freeRewardCountdown->RegistryExpireTime(*this, [this] { UpdateUnclaimReward(TodaysMilestone()); });
    }
    if (IsChangeDay()) {
        ResetUnclaimReward();
    }
    // TodaysMilestone keeps this right even before the manager has reset the store: with day 99
    // and milestone 3 stored and today 100, it passes 0, so the full totalReward is counted
    // instead of one.
    UpdateUnclaimReward(TodaysMilestone());
}

void DailyRewardRemainingReward::OnDisable() {
    if (freeRewardCountdown) {
        freeRewardCountdown->UnRegistryExpireTime(*this);
    }
}

// With totalReward 4, milestone 1 and the free reward ready, 4 - 1 + 1 = 4 are left; at milestone
// 4 during the free wait the count is 0 and the notification is hidden.
void DailyRewardRemainingReward::UpdateUnclaimReward(int currentMilestone) {
    const int left = totalReward - currentMilestone + (FreeRewardReady() ? 1 : 0);
    SetActive(notification, left > 0);
    if (unclaimRewards) {
        unclaimRewards->SetText(std::to_string(left));
    }
}

// Does not read the milestone, so it gives the full count even while the store still holds the
// previous day's.
void DailyRewardRemainingReward::ResetUnclaimReward() {
    SetActive(notification, true);
    if (unclaimRewards) {
        unclaimRewards->SetText(std::to_string(totalReward + (FreeRewardReady() ? 1 : 0)));
    }
}

namespace Tavimo::Runtime::UI {

bool DailyRewardsPopup::Show() {
    auto* popup = Brackwell::Runtime::PopUp::GetDefault<DailyRewardsPopup>();
    if (!popup) {
        return false;
    }
    Brackwell::Runtime::DoShow(*popup);
    return true;
}

void DailyRewardsPopup::OnClosePopup() {
    Brackwell::Runtime::PopUp::Hide(GetObject());
}

}  // namespace Tavimo::Runtime::UI

// The three singletons that other classes here reach through Instance() are registered with an
// execution order of their own; the rest take the default.
void RegisterDailyRewards() {
    using Engine::Types;
    Types::Component<DailyRewardElement>("DailyRewardElement");
    Types::Component<DailyRewardManager>("DailyRewardManager", DailyRewardManager::EXECUTION_ORDER);
    Types::Component<DailyRewardClaimButton>("DailyRewardClaimButton");
    Types::Component<DailyRewardClaimButtonFree>("DailyRewardClaimButtonFree");
    Types::Component<DailyRewardFreeButtonController>("DailyRewardFreeButtonController",
                                                      DailyRewardFreeButtonController::EXECUTION_ORDER);
    Types::Component<DailyRewardRemainingReward>("DailyRewardRemainingReward",
                                                 DailyRewardRemainingReward::EXECUTION_ORDER);
    Types::Component<Tavimo::Runtime::UI::DailyRewardsPopup>("DailyRewardsPopup");
    Types::Component<DailyRewardsButton>("DailyRewardsButton");
}

#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/signals/Notice.h"
#include "framework/popups/IPopUp.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"
#include "rewards/display/GiftClaimButton.h"

#include <climits>
#include <memory>
#include <vector>

namespace Engine::UI {
class Label;
}

namespace Tavimo::Runtime::UI {
class SimpleSlider;
}

namespace TimeUtility {
class MonoCountdown;
}

class DailyRewardClaimButton;

/// One of the four ad rewards of the day: not ready, ready to take, or taken.
class DailyRewardElement : public Engine::Component {
public:
    void OnCreate() override;
    void SetupButton(bool isReady, bool isClaimed);
    /// Taken now: the tick pops in.
    void OnClaimReward();
    void ResetElement(bool isReady) { SetupButton(isReady, false); }

private:
    Engine::Ref<Engine::Object> notReadyIcon;
    Engine::Ref<Engine::Object> claimedIcon;
    Engine::Ref<Engine::Object> readyIcon;
    Engine::Ref<Engine::Object> readyButton;
    Engine::Ref<DailyRewardClaimButton> claimButton;

    DESCRIBE(DailyRewardElement, (), (notReadyIcon, claimedIcon, readyIcon, readyButton, claimButton))
};

/// The four ad rewards of a UTC day, taken one after another, with the bar of checks and dots that follows them.
class DailyRewardManager : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<DailyRewardManager> {
public:
    static constexpr int maxMilestone = 4;
    static constexpr int NO_DAY = INT_MIN;

    /// Stores today's UTC day number when it differs from the stored one, and is true when it did and a day had
    /// been stored before (a new record's day 0 counts as one); the stored none is only replaced.
    static bool IsChangeDay();
    /// Where the bar stands at `milestone`: the next reward's dot, at most the last.
    static int CalculateProgress(int milestone) { return std::min(milestone + 1, 3); }

    /// An ad reward was earned: its milestone is stored at once, before anything plays, so that a game closed
    /// during the animation neither offers it again nor loses it. Ignored past the fourth.
    bool OnClaimReward();
    void OnNextDay();
    void Initialize();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void SetElementStates();
    /// The bar after reward `milestone` (from 0) was taken, then the next reward made ready.
    void PlayBar(int milestone);

    std::vector<Engine::Ref<DailyRewardElement>> dailyRewardElements;
    std::vector<Engine::Ref<Engine::Object>> checks;
    std::vector<Engine::Ref<Engine::Object>> dots;
    Engine::Ref<Tavimo::Runtime::UI::SimpleSlider> progressBar;
    Engine::Ref<TimeUtility::MonoCountdown> countdown;
    int currentMilestone = 0;

    DESCRIBE(DailyRewardManager, (), (dailyRewardElements, checks, dots, progressBar, countdown))
};

/// An ad reward's button: a rewarded ad, then the reward of `rewardIndex` (coins, or minutes of infinite lives for
/// the fourth entry of the configuration).
class DailyRewardClaimButton : public GiftClaimButtonPresenter {
public:
    void OnButtonClick() override;
    /// Makes the gift and shows its amount; the card calls it, since the button is made only when first shown.
    void Present();

protected:
    void OnCreate() override;

private:
    int rewardIndex = 1;

    DESCRIBE(DailyRewardClaimButton, (GiftClaimButtonPresenter), (rewardIndex))
};

/// The free reward's button: the first entry's coins, once an hour. It takes no tap while the reward waits.
class DailyRewardClaimButtonFree : public GiftClaimButtonPresenter {
public:
    void OnButtonClick() override;

protected:
    void OnCreate() override;

    DESCRIBE(DailyRewardClaimButtonFree, (GiftClaimButtonPresenter), ())
};

/// Whether the free reward is ready, and the wait until it is.
class DailyRewardFreeButtonController
    : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<DailyRewardFreeButtonController> {
public:
    static bool Available();
    void OnClaimReward();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowReady(bool ready);

    Engine::Ref<Engine::Object> notReadyIcon;
    Engine::Ref<Engine::Object> readyIcon;
    Engine::Ref<TimeUtility::MonoCountdown> countdown;

    DESCRIBE(DailyRewardFreeButtonController, (), (notReadyIcon, readyIcon, countdown))
};

/// The badge that counts the rewards left to take today, the free one included while it is ready.
class DailyRewardRemainingReward
    : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<DailyRewardRemainingReward> {
public:
    /// A day is stored and differs from today; stores nothing.
    static bool IsChangeDay();
    void UpdateUnclaimReward(int currentMilestone);
    void ResetUnclaimReward();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::Label> unclaimRewards;
    Engine::Ref<TimeUtility::MonoCountdown> countdown;
    Engine::Ref<TimeUtility::MonoCountdown> freeRewardCountdown;
    int totalReward = 4;
    Engine::Ref<Engine::Object> notification;

    DESCRIBE(DailyRewardRemainingReward, (),
             (unclaimRewards, countdown, freeRewardCountdown, totalReward, notification))
};

namespace Tavimo::Runtime::UI {

/// The daily-rewards popup.
class DailyRewardsPopup : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "DailyRewardsPopUp";

    /// Raised whenever the popup has closed, for whoever opened it.
    static inline Engine::Notice<> Closed;
    /// Opens the popup, built on first use; false when it could not be made.
    static bool Show();
    void OnClosePopup();

protected:
    void OnDisable() override { Closed(); }

    DESCRIBE(DailyRewardsPopup, (), (OnClosePopup))
};

}  // namespace Tavimo::Runtime::UI

/// The home screen's way to the daily rewards.
class DailyRewardsButton : public Engine::Component {
public:
    void OnClick() { Tavimo::Runtime::UI::DailyRewardsPopup::Show(); }

    DESCRIBE(DailyRewardsButton, (), (OnClick))
};

/// Registers the daily rewards' components.
void RegisterDailyRewards();

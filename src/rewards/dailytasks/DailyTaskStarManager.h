#pragma once

#include "engine/records/Json.h"
#include "engine/signals/Notice.h"
#include "framework/singletons/SerializedMonoBehaviourSingleton.h"
#include "rewards/display/ChestView.h"
#include "rewards/gifts/GiftPackage.h"

#include <vector>

namespace Engine::UI {
class Label;
}

namespace Tavimo::Runtime::UI {
class SimpleSlider;
}

namespace Tavimo::Runtime::UI {
class SimpleSlider;
}

/// The chests along the day's star bar, each with the tick it gets once opened.
class StarChestRow : public Engine::Component {
public:
    /// Ticks the first `opened` chests at once and clears the others.
    void SetupChestView(int opened);
    /// The tick of chest `index` (from 0) grows in.
    void CompleteChest(int index);
    /// Every chest closed again.
    void OnNextDay() { SetupChestView(0); }

private:
    std::vector<Engine::Ref<Engine::Transform>> ticks;

    DESCRIBE(StarChestRow, (), (ticks))
};

namespace Tavimo::Runtime::UI {

/// The day's star bar of the daily task popup. It counts up to the stars paid today once a payment has been shown,
/// then opens every chest whose threshold the stars have reached and that is not open yet, and pays them together
/// as one package. Chests that a closed game left unopened open the next time the bar is set up. Each chest's preview
/// shows the package that chest pays alone.
class DailyTaskStarManager : public Brackwell::Runtime::SerializedMonoBehaviourSingleton<DailyTaskStarManager> {
public:
    static constexpr float BAR_SECONDS = 0.5f;
    static constexpr const char* TUTORIAL_TAG = "IsFirstTimeOpenDailyTask";

    /// After a payment has been shown: nothing until the tutorial has been closed once; then the bar counts up and
    /// the chests it reaches open.
    void SetUp();
    /// Opens every chest from the stored count of opened ones whose threshold `stars` reaches; returns their numbers
    /// (from 1). The count is stored before the package is paid.
    std::vector<int> CheckReward(int stars);
    /// Pays and shows the package of the chests opened together.
    void ClaimReward(const std::vector<int>& chests);
    /// Which entry of `gift` pays the chests opened together, or -1 for none.
    static int PackageIndex(const std::vector<int>& chests);
    void OnNextDay();

    int CurrentStar() const { return currentStar; }
    const std::vector<int>& RewardMilestone() const { return rewardMilestone; }
    const std::vector<GiftPackage>& Gift() const { return gift; }

    /// A star payment has been shown and its chests paid.
    static inline Engine::Notice<> onClaimStar;
    /// The tutorial was closed for the first time.
    static inline Engine::Notice<> onCloseTutorial;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void ShowStars(int stars);
    void OpenChests();

    Engine::Ref<SimpleSlider> slider;
    Engine::Ref<Engine::UI::Label> starNum;
    Engine::Ref<ChestView> chestView;
    std::vector<int> rewardMilestone;
    std::vector<GiftPackage> gift;
    int currentStar = 0;
    bool counting = false;

    DESCRIBE(DailyTaskStarManager, (), (slider, starNum, chestView, rewardMilestone, gift))
};

}  // namespace Tavimo::Runtime::UI

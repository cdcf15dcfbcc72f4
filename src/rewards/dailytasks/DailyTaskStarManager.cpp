/*
 * Shows the day's star total on a bar and label, and opens and pays the chests that total reaches.
 * SetUp animates from the shown total, currentStar, to the stored one and then calls OpenChests,
 * which hands the numbers found by CheckReward to ClaimReward and raises onClaimStar. The number
 * of opened chests lives in Database, not in this object. While counting is set the animation owns
 * the bar and label, so OnEnable and SetUp leave them alone.
 */
#include "rewards/dailytasks/DailyTaskStarManager.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Label.h"
#include "framework/widgets/SimpleSlider.h"
#include "net/data/Database.h"
#include "platform/Preferences.h"
#include "rewards/dailytasks/DailyTaskDataManager.h"
#include "rewards/dailytasks/DailyTaskManager.h"
#include "rewards/display/ChestView.h"
#include "rewards/display/RewardDisplayUtility.h"

#include <algorithm>
#include <cmath>

namespace Tavimo::Runtime::UI {

void DailyTaskStarManager::OnCreate() {
    SerializedMonoBehaviourSingleton::OnCreate();
    currentStar = Database::CurrentStar();
    ShowStars(currentStar);
    onCloseTutorial.Subscribe(*this, [this] { SetUp(); });
    if (slider) {
        slider->SetMaxValue(static_cast<float>(DailyTaskData::MAX_STAR));
    }
    // Chest c previews gift[c]. Stopping at the number of thresholds keeps the packages for
    // several chests at once, which come later in the list, out of the previews.
    for (size_t chest = 0; chestView && chest < rewardMilestone.size() && chest < gift.size(); ++chest) {
        chestView->SetGifts(chest, gift[chest].giftPackage);
    }
}

void DailyTaskStarManager::OnEnable() {
    // Runs before the stored total and chest count are read, so that a change of day is dealt with
    // first.
    DailyTaskManager::StartTodayIfNew();
    if (!counting) {
        currentStar = Database::CurrentStar();
        ShowStars(currentStar);
    }
    if (chestView) {
        chestView->SetupChestView(Database::DailyTaskRewardMilestone());
    }
}

void DailyTaskStarManager::ShowStars(int stars) {
    if (slider) {
        slider->SetValue(static_cast<float>(stars));
    }
    if (starNum) {
        starNum->SetText(std::to_string(stars));
    }
}

void DailyTaskStarManager::SetUp() {
    if (Platform::Preferences::Shared().GetInt(TUTORIAL_TAG, 0) == 0 || counting) {
        return;
    }
    if (chestView) {
        chestView->SetupChestView(Database::DailyTaskRewardMilestone());
    }
    const int stored = Database::CurrentStar();
    if (currentStar == stored) {
        // A chest that an earlier run reached but did not get to open.
        OpenChests();
        return;
    }
    counting = true;
    const int from = currentStar;
    Engine::Sequence count;
    count.SetLink(*this);
    if (slider) {
        count.Append(Engine::Tweens::To([this] { return slider ? slider->Value() : 0.0f; },
                                        [this](float value) {
                                            if (slider) {
                                                slider->SetValue(value);
                                            }
                                        },
                                        static_cast<float>(stored), BAR_SECONDS)
                         .SetEase(Engine::Ease::OutQuad));
    }
    // The label counts beside the bar from the copied start value, rounded to whole stars: 12.6
    // shows as 13.
    count.Join(Engine::Tweens::To([from] { return static_cast<float>(from); },
                                  [this](float value) {
                                      if (starNum) {
                                          starNum->SetText(std::to_string(static_cast<int>(std::lround(value))));
                                      }
                                  },
                                  static_cast<float>(stored), BAR_SECONDS));
    // currentStar moves only when the count has ended, so the next SetUp compares the stored total
    // with what the player has really been shown.
    count.OnComplete([this, stored] {
        counting = false;
        currentStar = stored;
        ShowStars(stored);
        OpenChests();
    });
}

// The total is read again, so the chests go by what is stored now. The notice is raised even when
// no chest opened, since a payment was still shown.
void DailyTaskStarManager::OpenChests() {
    ClaimReward(CheckReward(Database::CurrentStar()));
    onClaimStar();
}

std::vector<int> DailyTaskStarManager::CheckReward(int stars) {
    std::vector<int> opened;
    // The stored count doubles as the index of the next closed chest. The loop ends at the first
    // threshold above the stars, so the thresholds must rise. With thresholds 10, 20 and 30, a
    // count of 0 and 20 stars, chests 1 and 2 open and the count becomes 2.
    for (int next = Database::DailyTaskRewardMilestone();
         next < static_cast<int>(rewardMilestone.size()) && rewardMilestone[next] <= stars; ++next) {
        if (chestView) {
            chestView->OnClaimReward(next);
        }
        Database::SetDailyTaskRewardMilestone(next + 1);
        opened.push_back(next + 1);
    }
    return opened;
}

int DailyTaskStarManager::PackageIndex(const std::vector<int>& chests) {
    switch (chests.size()) {
    case 0:
        return -1;
    case 1:
        return chests.front() - 1;
    case 2:
        // Chests open in order, so of three chests a pair is either 1 and 2, paid by entry 3, or 2
        // and 3, paid by entry 4. Looking for chest 1 is enough to tell them apart.
        return std::find(chests.begin(), chests.end(), 1) != chests.end() ? 3 : 4;
    default:
        return 5;
    }
}

void DailyTaskStarManager::ClaimReward(const std::vector<int>& chests) {
    const int index = PackageIndex(chests);
    if (index < 0 || index >= static_cast<int>(gift.size())) {
        return;
    }
    gift[index].Claim(DailyTaskDataManager::REWARD_REASON);
    Reward::RewardDisplayUtility::Show(gift[index]);
}

void DailyTaskStarManager::OnNextDay() {
    currentStar = 0;
    ShowStars(0);
    if (chestView) {
        chestView->OnNextDay();
    }
}

}  // namespace Tavimo::Runtime::UI

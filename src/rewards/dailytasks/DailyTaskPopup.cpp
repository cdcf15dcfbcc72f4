/*
 * Drives the daily-task popup, its tutorial, and the badge that counts finished tasks still
 * unpaid. The popup has the day's records reset first and then tells the star manager of the new
 * day. The badge only reads the records: it counts again shortly after being enabled and whenever
 * daily data changes.
 */
#include "rewards/dailytasks/DailyTaskPopup.h"

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "framework/popups/PopUp.h"
#include "net/data/Database.h"
#include "platform/Preferences.h"
#include "rewards/dailytasks/DailyTaskDataManager.h"
#include "rewards/dailytasks/DailyTaskManager.h"
#include "rewards/dailytasks/DailyTaskStarManager.h"
#include "rewards/time/MonoCountdown.h"
#include "rewards/time/TimeSchedulers.h"

#include <algorithm>

namespace Tavimo::Runtime::UI {
namespace {

using Brackwell::Runtime::PopUp;
using TimeUtility::WeekEventScheduler;

constexpr float BADGE_WAIT_SECONDS = 0.1f;

bool TutorialClosed() {
    return Platform::Preferences::Shared().GetInt(DailyTaskPopup::tutorialTag, 0) != 0;
}

}  // namespace

void DailyTaskPopup::Open() {
    if (auto* popup = PopUp::GetDefault<DailyTaskPopup>()) {
        Brackwell::Runtime::DoShow(*popup);
    }
}

void DailyTaskPopup::OnCreate() {
    if (countdown) {
        countdown->RegistryExpireTime(*this, [this] { OnNextDay(); });
    }
}

void DailyTaskPopup::OnDestroy() {
    if (countdown) {
        countdown->UnRegistryExpireTime(*this);
    }
}

void DailyTaskPopup::OnStart() {
    if (!TutorialClosed()) {
        ShowTutorial();
    }
}

void DailyTaskPopup::OnEnable() {
    // Must come first, so that the records are already cleared when starManager hears of the new
    // day.
    DailyTaskManager::StartTodayIfNew();
    if (IsChangeDay()) {
        OnNextDay();
    }
}

void DailyTaskPopup::OnClosePopup() {
    PopUp::Hide(GetObject());
}

void DailyTaskPopup::ShowTutorial() {
    if (auto* tutorial = PopUp::GetDefault<DailyTaskTutorialPopup>(true)) {
        Brackwell::Runtime::DoShow(*tutorial);
    }
}

// Keeps a day number apart from DailyTaskManager's, which may already hold today after its reset
// and would hide the change from this popup. It is stored at once, so only the first call of a day
// returns true.
bool DailyTaskPopup::IsChangeDay() {
    const int today = WeekEventScheduler::GetDaySinceStart();
    if (today == Database::DailyTaskDay()) {
        return false;
    }
    Database::SetDailyTaskDay(today);
    return true;
}

void DailyTaskPopup::OnNextDay() {
    if (starManager) {
        starManager->OnNextDay();
    }
}

void DailyTaskTutorialPopup::OnDisable() {
    if (!TutorialClosed()) {
        // Set before the callback, so that anything it runs already reads the tutorial as closed.
        // Later closings skip both.
        Platform::Preferences::Shared().SetInt(DailyTaskPopup::tutorialTag, 1);
        DailyTaskStarManager::onCloseTutorial();
    }
    TutorialProgressPopUp::OnDisable();
}

void DailyTaskNotification::OnCreate() {
    if (countdown) {
        countdown->RegistryExpireTime(*this, [this] { OnNextDay(); });
    }
    DailyTaskStarManager::onClaimStar.Subscribe(*this, [this] { OnClaimStar(); });
    Database::OnChanged.Subscribe(*this, [this](Database::Group group) {
        // A hidden badge ignores changes, since OnEnable starts a new count when it is shown
        // again.
        if (Database::Touches(group, Database::Group::Daily) && GetObject().ActiveInHierarchy()) {
            SetupNotification();
        }
    });
}

void DailyTaskNotification::OnDestroy() {
    if (countdown) {
        countdown->UnRegistryExpireTime(*this);
    }
}

void DailyTaskNotification::OnEnable() {
    StartRoutine(Refresh());
}

Engine::Routine DailyTaskNotification::Refresh() {
    co_await Engine::Seconds(BADGE_WAIT_SECONDS);
    SetupNotification();
}

void DailyTaskNotification::SetupNotification() {
    // The stored progress still belongs to another day, so the badge shows nothing; the reset
    // itself is left to DailyTaskManager.
    if (WeekEventScheduler::GetDaySinceStart() != Database::DailyTaskNoTificationCurrentDay()) {
        OnNextDay();
        return;
    }
    // Needed before GetTask, which picks the base task or the follow-up of each slot by this
    // status.
    DailyTaskDataManager::SetTaskStatus();
    const std::vector<int> claimed = Database::PlayerDailyTaskData().claimedTasks;
    const std::vector<TaskData> tasks = DailyTaskDataManager::GetTask();
    // GetTask goes on returning a follow-up after it is paid, so paid ids must be left out here.
    // Three complete tasks, one of them a paid follow-up, count as 2.
    const auto count = std::count_if(tasks.begin(), tasks.end(), [&](const TaskData& task) {
        return task.IsComplete() && std::find(claimed.begin(), claimed.end(), task.taskId) == claimed.end();
    });
    if (finishTaskBase) {
        finishTaskBase->SetActive(count > 0);
    }
    if (finishTaskText) {
        finishTaskText->SetText(std::to_string(count));
    }
}

void DailyTaskNotification::OnNextDay() {
    if (finishTaskText) {
        finishTaskText->SetText("0");
    }
    if (finishTaskBase) {
        finishTaskBase->SetActive(false);
    }
}

// Empties the badge without counting; the next change of daily data or the next enable counts
// again.
void DailyTaskNotification::OnClaimStar() {
    OnNextDay();
}

void DailyTaskButton::OnPointerClick(const Engine::UI::PointerData& /*pointer*/) {
    DailyTaskPopup::Open();
}

}  // namespace Tavimo::Runtime::UI

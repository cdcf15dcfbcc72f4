/*
 * Loads the day's tasks into the rows, pays the finished ones a frame after the board is enabled,
 * and plays the payment. Enabling runs LoadData and, through ShowWhenShown, Show; the countdown's
 * expiry runs the same pair without the wait, after a reset. Show leaves the paid rows in
 * claimedItems, and the onClaimStar notice later takes them from there to swap in follow-up tasks.
 */
#include "rewards/dailytasks/TaskListBoard.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Sequence.h"
#include "rewards/dailytasks/DailyTaskDataManager.h"
#include "rewards/dailytasks/DailyTaskManager.h"
#include "rewards/dailytasks/DailyTaskStarManager.h"
#include "rewards/dailytasks/TaskElement.h"
#include "rewards/time/MonoCountdown.h"

#include <algorithm>

using Tavimo::Runtime::UI::DailyTaskStarManager;

void TaskListBoard::OnCreate() {
    DailyTaskStarManager::onClaimStar.Subscribe(*this, [this] { SetNewTaskInfo(); });
}

void TaskListBoard::OnEnable() {
    if (countdown) {
        countdown->RegistryExpireTime(*this, [this] {
            ResetBoard();
            LoadData();
            Show();
        });
    }
    LoadData();
    StartRoutine(ShowWhenShown());
}

Engine::Routine TaskListBoard::ShowWhenShown() {
    // A popup is built active and put away at once: only a list still shown a frame later pays.
    co_await Engine::NextFrame();
    if (ActiveAndEnabled()) {
        Show();
    }
}

void TaskListBoard::OnDisable() {
    StopRoutines();
    if (countdown) {
        countdown->UnRegistryExpireTime(*this);
    }
    ResetBoard();
}

void TaskListBoard::InitData() {
    // The order matters: a new day is started before statuses are set, and statuses are set before
    // the list is read. Sorting then touches only the board's own vector.
    DailyTaskManager::StartTodayIfNew();
    DailyTaskDataManager::SetTaskStatus();
    tasks = DailyTaskDataManager::GetTask();
    SortTask();
}

void TaskListBoard::SortTask() {
    // Claimed is tested first, because a paid task can also be complete. Ranks 1, 2, 0, 1 come out
    // as 0, 1, 1, 2, and the stable sort keeps equal ranks in the order they were read.
    const auto rank = [](const TaskData& task) {
        if (DailyTaskDataManager::IsClaimed(task.taskId)) {
            return 2;
        }
        return task.IsComplete() ? 0 : 1;
    };
    std::stable_sort(tasks.begin(), tasks.end(),
                     [&](const TaskData& a, const TaskData& b) { return rank(a) < rank(b); });
}

void TaskListBoard::LoadData() {
    InitData();
    for (size_t i = 0; i < tasks.size() && i < items.size(); ++i) {
        if (items[i]) {
            items[i]->Setup(tasks[i]);
            items[i]->GetObject().SetActive(true);
        }
    }
}

void TaskListBoard::Show() {
    claimedItems.clear();
    std::vector<TaskData> paying;
    for (const Engine::Ref<TaskElement>& item : items) {
        if (item && item->GetObject().ActiveSelf() && item->IsComplete() && !item->IsClaimed()) {
            claimedItems.push_back(item);
            paying.push_back(item->Task());
        }
    }
    // Paying does not depend on the sequence below, so a missing starHolder or starBar costs only
    // the ticks and flying stars.
    DailyTaskDataManager::Pay(paying);

    Engine::Sequence payment;
    payment.SetLink(*this);
    for (const Engine::Ref<TaskElement>& item : claimedItems) {
        if (starHolder && starBar) {
            payment.Join(item->PlayClaim(*starHolder, *starBar));
        }
    }
    for (const Engine::Ref<TaskElement>& item : claimedItems) {
        payment.AppendCallback([item] {
            if (item) {
                item->GetTransform().SetLocalScale({1, 1, 1});
            }
        });
    }
    payment.OnComplete([] {
        if (DailyTaskStarManager* stars = DailyTaskStarManager::Instance()) {
            stars->SetUp();
        }
    });
}

void TaskListBoard::SetNewTaskInfo() {
    const std::vector<TaskData> all = DailyTaskDataManager::AllTaskData();
    for (const Engine::Ref<TaskElement>& item : claimedItems) {
        if (!item || item->Task().isUnlockTask) {
            continue;
        }
        // A base task at index 2 of the full list has its follow-up at 2 + SLOTS.
        const auto base = std::find_if(all.begin(), all.end(),
                                       [&](const TaskData& task) { return task.taskId == item->Task().taskId; });
        const auto next = base + TaskCollection::SLOTS;
        if (base != all.end() && next < all.end()) {
            item->Setup(*next);
        }
    }
    // A second notice finds the list empty and changes no row until Show fills it again.
    claimedItems.clear();
}

void TaskListBoard::ResetBoard() {
    for (const Engine::Ref<TaskElement>& item : items) {
        if (item) {
            item->GetObject().SetActive(false);
        }
    }
}

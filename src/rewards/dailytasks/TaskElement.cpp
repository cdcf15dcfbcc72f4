/*
 * Fills one row of the task list and builds the animation played when its task is paid. Setup
 * keeps a copy of the task, from which UpdateProgress and IsClaimed later read. PlayClaim returns
 * its sequence to the caller and changes no stored data: it only shows the tick and sends stars to
 * the target.
 */
#include "rewards/dailytasks/TaskElement.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Template.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/widgets/SimpleSlider.h"
#include "rewards/dailytasks/DailyTaskDataManager.h"

#include <fmt/format.h>

namespace {

constexpr float STAR_STAGGER_SECONDS = 0.07f;
constexpr float STAR_FLIGHT_SECONDS = 0.55f;

}  // namespace

void TaskElement::Setup(const TaskData& task) {
    taskData = task;
    if (description) {
        description->SetText(task.description);
    }
    if (starText) {
        starText->SetText(std::to_string(task.star));
    }
    if (icon) {
        if (const auto sprite = DailyTaskDataManager::GetTaskIcon(task.taskType)) {
            icon->SetSprite(*sprite);
        }
    }
    if (completeTick) {
        // PlayClaim squeezes the tick to zero width, so the full size is put back before the row
        // shows a task.
        completeTick->SetLocalScale({1, 1, 1});
        completeTick->GetObject().SetActive(IsClaimed());
    }
    UpdateProgress();
}

void TaskElement::UpdateProgress() {
    const int progress = taskData.Progress();
    const int goal = taskData.Goal();
    if (progressBar) {
        progressBar->SetMinValue(0);
        progressBar->SetMaxValue(static_cast<float>(goal));
        progressBar->SetValue(static_cast<float>(progress));
    }
    if (progressFill) {
        progressFill->SetActive(progress > 0);
    }
    if (progressText) {
        // The count is not capped at the goal, so 7 of 5 reads 7/5.
        progressText->SetText(fmt::format("{}/{}", progress, goal));
    }
}

bool TaskElement::IsClaimed() const {
    return DailyTaskDataManager::IsClaimed(taskData.taskId);
}

Engine::Sequence TaskElement::PlayClaim(Engine::Transform& starHolder, Engine::Transform& target) {
    Engine::Sequence claim;
    claim.SetLink(*this);
    if (completeTick) {
        const Engine::Ref<Engine::Transform> tick(completeTick.Get());
        // The tick is switched on and flattened only when the sequence starts, then widens to full
        // size; only its width changes. The reference is tested because the tick may be gone by
        // then.
        claim.AppendCallback([tick] {
            if (tick) {
                tick->GetObject().SetActive(true);
                tick->SetLocalScale({0, 1, 1});
            }
        });
        claim.Join(Engine::Tweens::Scale(*completeTick, {1, 1, 1}, TICK_SECONDS).SetEase(Engine::Ease::OutBack));
    }
    if (starTransform) {
        const Engine::Vector3 from = starTransform->Position();
        const Engine::Vector3 to = target.Position();
        // All stars are created right away at zero scale, so each stays unseen until its turn.
        // Star 2 starts to grow at 0.14 s, leaves at 0.24 s, just before it is full size, and is
        // destroyed at 0.79 s on arrival. Both end points are read once, so a target that moves
        // later is not followed.
        for (int i = 0; i < FLYING_STARS; ++i) {
            Engine::Object& star = Engine::Templates::Instantiate(flyingStar, &starHolder.GetObject());
            Engine::Transform& transform = star.GetTransform();
            transform.SetPosition(from);
            transform.SetLocalScale({0, 0, 0});
            const Engine::Ref<Engine::Object> owned(&star);
            const float start = STAR_STAGGER_SECONDS * static_cast<float>(i);
            claim.Insert(start, Engine::Tweens::Scale(transform, 1, 0.15f).SetEase(Engine::Ease::OutBack));
            claim.Insert(start + 0.1f,
                         Engine::Tweens::Move(transform, to, STAR_FLIGHT_SECONDS).SetEase(Engine::Ease::InBack));
            claim.InsertCallback(start + 0.1f + STAR_FLIGHT_SECONDS, [owned] {
                if (owned) {
                    Engine::Scene::Destroy(*owned);
                }
            });
        }
    }
    // Appended last, so the pause lengthens the sequence and whatever the caller chains to its end
    // waits for it.
    claim.AppendInterval(PAUSE_SECONDS);
    return claim;
}

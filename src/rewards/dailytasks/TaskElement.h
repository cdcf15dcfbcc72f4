#pragma once

#include "engine/records/Json.h"
#include "engine/scene/Component.h"
#include "engine/tweens/Sequence.h"
#include "rewards/dailytasks/TaskCollection.h"

#include <string>

namespace Engine::UI {
class Image;
class Label;
}  // namespace Engine::UI

namespace Tavimo::Runtime::UI {
class SimpleSlider;
}

/// One row of the daily task popup: the task's text, icon, stars and progress, and the tick once paid.
class TaskElement : public Engine::Component {
public:
    static constexpr int FLYING_STARS = 5;
    static constexpr float TICK_SECONDS = 0.3f;
    static constexpr float PAUSE_SECONDS = 0.4f;

    void Setup(const TaskData& task);
    /// The bar and "progress/goal", the progress shown as counted, also above the goal.
    void UpdateProgress();
    const TaskData& Task() const { return taskData; }
    bool IsComplete() const { return taskData.IsComplete(); }
    bool IsClaimed() const;
    /// The paid row's tick grows in while its stars fly from the row's star to `target`, under `starHolder`.
    Engine::Sequence PlayClaim(Engine::Transform& starHolder, Engine::Transform& target);

private:
    Engine::Ref<Engine::UI::Label> description;
    Engine::Ref<Engine::UI::Label> starText;
    Engine::Ref<Engine::Transform> starTransform;
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Tavimo::Runtime::UI::SimpleSlider> progressBar;
    Engine::Ref<Engine::Object> progressFill;
    Engine::Ref<Engine::UI::Label> progressText;
    Engine::Ref<Engine::Transform> completeTick;
    /// What flies to the star bar.
    std::string flyingStar = "task-flying-star";
    TaskData taskData;

    DESCRIBE(TaskElement, (),
             (description, starText, starTransform, icon, progressBar, progressFill, progressText, completeTick,
              flyingStar))
};

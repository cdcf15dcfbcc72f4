#pragma once

#include "board/level/BoardSignals.h"
#include "engine/core/Math.h"
#include "engine/records/Json.h"
#include "engine/signals/Handlers.h"
#include "engine/signals/Notice.h"
#include "engine/tweens/Sequence.h"
#include "framework/popups/IPopUp.h"

#include <optional>
#include <vector>

namespace Engine::UI {
class Image;
class Label;
class LayoutGroup;
}  // namespace Engine::UI

namespace Tavimo::Runtime {

class GoalRequirementVisual;

/// The level-start sequence: a banner with the level, the score target and the goals, whose goals then fly into
/// the HUD while the banner slides away and the HUD comes in. Features that start their own level-start behaviour
/// wait for `OnCompleteEvents`. After an undo nothing shows and the notice is raised at once.
///
/// It hears `LevelSignal` from its first frame on, after the score display, which hears it from its creation, so
/// the score bar is set up when the notice comes.
class StartLevelEvent : public Engine::Component {
public:
    static constexpr float HIDE_WAIT_SECONDS = 0.25f;
    static constexpr float PREVIEW_SECONDS = 0.35f;
    static constexpr float HOLD_SECONDS = 0.9f;

    static inline Engine::Notice<> OnCompleteEvents;

    void OnSignal(const LevelSignal& signal);
    void ShowEvent(bool isUndo, bool isPreviewRequirement);
    Engine::Sequence ShowPreview(bool isPreviewRequirement);

protected:
    void OnStart() override;

private:
    Engine::Ref<Engine::Transform> decorScoreBar;
    Engine::Subscription levelSubscription;
    Engine::Sequence running;

    DESCRIBE(StartLevelEvent, (), (decorScoreBar))
};

/// The level-start banner.
class TargetLevelPreview : public Engine::Component, public Brackwell::Runtime::IPopUp {
public:
    static constexpr const char* PATH = "Target Level Preview";
    static constexpr float DIM_ALPHA = 0.45f;
    static constexpr float DIM_FADE_SECONDS = 0.2f;
    static constexpr float SLIDE_SECONDS = 0.6f;
    static constexpr float SLIDE_OVERSHOOT = 0.45f;
    static constexpr float LEVEL_FADE_SECONDS = 0.3f;
    static constexpr float TEXT_FADE_SECONDS = 0.2f;
    static constexpr float CAPTION_FADE_SECONDS = 0.4f;
    static constexpr float BACK_FADE_SECONDS = 0.53f;
    static constexpr float FLIGHT_SECONDS = 0.16f;

    void Refresh();
    void SetTarget(Engine::Vector3 movementTarget);
    void SetupTargetGroup();
    Engine::Tween DoPreview();
    Engine::Sequence DoMove();
    Engine::Tween FadeRequirementText(float duration);
    const std::vector<Engine::Ref<GoalRequirementVisual>>& GoalIcons() const { return goalRequirementVisuals; }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Engine::Sequence MoveToTarget(float duration);

    Engine::Ref<Engine::UI::Label> targetScore;
    Engine::Ref<Engine::UI::Label> levelText;
    Engine::Ref<Engine::UI::Label> goalText;
    Engine::Ref<Engine::UI::Image> bgImage;
    Engine::Ref<Engine::UI::Image> popupBg;
    Engine::Ref<Engine::Transform> decor;
    Engine::Ref<Engine::Transform> container;
    Engine::Ref<Engine::Object> targetGroup;
    Engine::Ref<Engine::UI::LayoutGroup> horizontalLayoutGroup;
    Engine::Vector2 containerPos{0, 72};
    Engine::Vector3 smallScale{0.05f, 0.05f, 0.05f};

    std::vector<Engine::Ref<GoalRequirementVisual>> goalRequirementVisuals;
    std::optional<Engine::Vector3> movementTarget;

    DESCRIBE(TargetLevelPreview, (),
             (targetScore, levelText, goalText, bgImage, popupBg, decor, container, targetGroup, horizontalLayoutGroup,
              containerPos, smallScale))
};

}  // namespace Tavimo::Runtime
